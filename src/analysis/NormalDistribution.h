#pragma once

#include <functional>
#include <string>

// Standard normal distribution by numerical integration: Simpson's rule built on
// successive refinements of the extended trapezoidal rule. The routines share one
// integration state per thread: reentrant on none, safe on several threads at once.

inline constexpr const char* TooManyStepsMessage = "Too many steps";

// The normal density, with the factor rounded to eight decimals.
double NormalDensity(double x);

// Stage n of the extended trapezoidal rule for the integral of NormalDensity from a
// to b. Stage 1 starts an integration; stage n > 1 refines stage n - 1 of the same one.
double TrapezoidStage(int n, double a, double b);

// Integral of NormalDensity from a to b, to a relative tolerance of 1e-6 within at
// most 20 stages. Running out of stages raises the "Too many steps" warning and
// returns the last estimate.
double SimpsonIntegral(double a, double b);

// Probability that a standard normal variable is at most x.
double NormalCdf(double x);

// Receives the "Too many steps" warning, on the thread that integrated; the call returns
// once the user has seen it. Set it before any other thread integrates.
using TooManyStepsHandler = std::function<void(const std::string& message)>;
void SetTooManyStepsHandler(TooManyStepsHandler handler);

// How often the warning has been raised since program start, with or without a handler.
int TooManyStepsCount();

// Number of stages the last SimpsonIntegral of this thread ran.
int LastIntegrationStageCount();
