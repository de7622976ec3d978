#pragma once

#include "AbnormalityCriterion.h"
#include "Battery.h"
#include "BatteryNorms.h"
#include "DeviationBasis.h"

#include <string>
#include <vector>

struct CaseInput {
    std::vector<double> scores; // one per Index of the battery, as entered
    AbnormalityCriterion criterion;
    DeviationBasis basis = DefaultBasis; // what the report prints; the analysis does both
    std::vector<std::string> notes;      // the user's notes, one entry per displayed line
};

// Vectors over the battery's Indices, and over its pairs in BatteryPairs order.
struct AnalysisResult {
    std::vector<double> scores;
    std::vector<double> zScores;
    std::vector<double> percentLower;
    double caseMean = 0.0;
    double meanZ = 0.0;
    std::vector<double> deviations;
    std::vector<double> deviationPercents;
    std::vector<double> differences;
    std::vector<double> differencePercents;
    double lowCutoff = 0.0;
    double criticalValue = 0.0;

    // Which results are abnormal under the case's criterion; the counts count them, and
    // whatever marks an abnormal result reads them here rather than judging again.
    std::vector<bool> abnormallyLow;
    std::vector<bool> abnormalDeviations;
    std::vector<bool> abnormalDifferences;
    int lowCount = 0;
    int deviationCount = 0;
    int differenceCount = 0;
};

// Analyses one case of any battery, the built-in WAIS-III (with Wais3Norms) among them, with
// the battery's mean, SD and the spreads of `norms`. Expects one score per Index and checks
// no range. Evaluates NormalCdf at most k + pairs + k times, in that order (percentages
// lower, then differences, then deviations), and never at 0: a zero z-score, deviation or
// difference takes the exact normal value (50% lower, 100% larger) directly.
AnalysisResult AnalyseCase(const Battery& battery, const BatteryNorms& norms,
                           const CaseInput& input);
