#pragma once

#include "AbnormalityCriterion.h"
#include "BaseRates.h"

#include <string>
#include <vector>

// What the analysis needs of a battery beyond its scale: the spreads of the deviations and
// differences, and the base-rate tables. The built-in WAIS-III's are fixed constants; any
// other battery's follow from its matrix (battery/MatrixNorms.h).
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

// The built-in WAIS-III's norms: the fixed spreads of IndexSpreads.h, whose difference
// variances the analysis square-roots for every case, and the fixed tables of BaseRates.h.
const BatteryNorms& Wais3Norms();
