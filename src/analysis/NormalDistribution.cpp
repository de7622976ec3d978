/*
 * Finds the normal distribution's cumulative probability by integrating its density from 0 to x.
 * Trapezoid estimates are refined stage by stage and combined into Simpson estimates until two in
 * succession agree. The refinement state belongs to each thread, while the count of failed
 * integrations and the handler are shared.
 */
#include "NormalDistribution.h"

#include <atomic>
#include <cmath>
#include <utility>

namespace {

// Integration state shared by the stages of one integration; stage 1 resets it. Each thread
// integrates on its own, so that cases may be analysed side by side.
thread_local int pointCount = 0;
thread_local double runningEstimate = 0.0;

thread_local int lastStageCount = 0;
std::atomic<int> tooManyStepsCount{0};
TooManyStepsHandler tooManyStepsHandler;

constexpr double DensityFactor = 0.39894228;
constexpr double RelativeTolerance = 1e-6;
constexpr int StageLimit = 20;

void RaiseTooManySteps()
{
    ++tooManyStepsCount;
    if (tooManyStepsHandler)
        tooManyStepsHandler(TooManyStepsMessage);
}

} // namespace

double NormalDensity(double x)
{
    return std::exp(-0.5 * x * x) * DensityFactor;
}

double TrapezoidStage(int n, double a, double b)
{
    if (n == 1) {
        const double densityA = NormalDensity(a);
        const double densityB = NormalDensity(b);
        runningEstimate = (densityB + densityA) * ((b - a) * 0.5);
        pointCount = 1;
        return runningEstimate;
    }
    // Stages after the first must follow in order with the same a and b: each adds only the
    // midpoints of the existing intervals (1, 2, 4, ...) and averages them with the running
    // estimate.
    const double m = pointCount;
    const double h = (b - a) / m;
    double x = 0.5 * h + a;
    double sum = 0.0;
    for (int i = 0; i < pointCount; ++i) {
        sum += NormalDensity(x);
        x += h;
    }
    runningEstimate = ((b - a) * (sum / m) + runningEstimate) * 0.5;
    pointCount *= 2;
    return runningEstimate;
}

double SimpsonIntegral(double a, double b)
{
    // These starting values cannot pass for convergence: stage 1 combines with -1e30 into a huge
    // number, stage 2 gives the first true Simpson value, and stage 3 is the earliest that can end
    // the loop.
    int stage = 1;
    double simpson = 1.0;
    double previousSimpson = -1e30;
    double trapezoid = -1e30;
    while (stage <= StageLimit &&
           std::fabs(simpson - previousSimpson) >= RelativeTolerance * std::fabs(previousSimpson)) {
        previousSimpson = simpson;
        const double previousTrapezoid = trapezoid;
        trapezoid = TrapezoidStage(stage, a, b);
        simpson = (4.0 * trapezoid - previousTrapezoid) / 3.0;
        ++stage;
    }
    lastStageCount = stage - 1;
    if (stage > StageLimit)
        RaiseTooManySteps();
    return simpson;
}

double NormalCdf(double x)
{
    // Half the distribution lies below 0. A negative x makes the integral negative: for -1 it is
    // about -0.3413, giving 0.1587.
    return SimpsonIntegral(0.0, x) + 0.5;
}

void SetTooManyStepsHandler(TooManyStepsHandler handler)
{
    tooManyStepsHandler = std::move(handler);
}

int TooManyStepsCount()
{
    return tooManyStepsCount;
}

int LastIntegrationStageCount()
{
    return lastStageCount;
}
