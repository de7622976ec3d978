#pragma once

// The norms a battery's matrix implies: the spreads computed from it and the base-rate
// tables simulated under it, and a cache of them for the program's lifetime.

#include "analysis/Battery.h"
#include "analysis/BatteryNorms.h"

#include <exception>
#include <functional>

// Told the fraction done from time to time; returning false cancels the computation.
using NormsProgress = std::function<bool(double fractionDone)>;

// Thrown when the progress callback asked to cancel.
struct NormsCancelled : std::exception {
    const char* what() const noexcept override { return "base-rate computation cancelled"; }
};

// Computes the norms of a battery that BatteryProblem accepts, always afresh.
BatteryNorms ComputeBatteryNorms(const Battery& battery, const NormsProgress& progress = {});

// The norms of the battery, computed once per matrix and kept for the program's lifetime:
// later calls for a battery with the same matrix return at once. The built-in WAIS-III
// (IsWais3) gives its fixed constants (Wais3Norms), never computed. Safe to call from any thread.
const BatteryNorms& CachedBatteryNorms(const Battery& battery, const NormsProgress& progress = {});

// Whether CachedBatteryNorms would return at once.
bool HasCachedBatteryNorms(const Battery& battery);

// Keeps norms computed elsewhere (another thread or process) for the battery's matrix, for
// CachedBatteryNorms to return; norms already kept for that matrix stay.
void KeepBatteryNorms(const Battery& battery, BatteryNorms norms);
