#pragma once

#include "Battery.h"

#include "analysis/AbnormalityCriterion.h"
#include "analysis/BaseRates.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

// What a battery's matrix implies for the analysis: the spreads of the deviations and
// differences, and the base-rate tables.
struct BatteryNorms {
    std::vector<double> deviationSD;        // one per Index, in z units
    std::vector<double> differenceVariance; // one per pair (BatteryPairs), in z units
    // Percent of the population with `count` or more abnormal results, per criterion:
    // low scores and deviations for counts 1..k, differences for counts 1..pairs.
    std::vector<double> lowPercents[CriterionCount];
    std::vector<double> deviationPercents[CriterionCount];
    std::vector<double> differencePercents[CriterionCount];

    // Expects a count from 1 to the table's largest.
    double BaseRatePercent(BaseRateKind kind, AbnormalityCriterion criterion, int count) const;

    std::string methodLine; // one line for the report: how the tables were obtained
};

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
// (IsWais3) gives its published constants, never computed. Safe to call from any thread.
const BatteryNorms& CachedBatteryNorms(const Battery& battery, const NormsProgress& progress = {});

// Whether CachedBatteryNorms would return at once.
bool HasCachedBatteryNorms(const Battery& battery);

// Keeps norms computed elsewhere (another thread or process) for the battery's matrix, for
// CachedBatteryNorms to return; norms already kept for that matrix stay.
void KeepBatteryNorms(const Battery& battery, BatteryNorms norms);
