#pragma once

#include "Battery.h"
#include "BatteryNorms.h"

#include "analysis/AbnormalityCriterion.h"
#include "analysis/CaseAnalysis.h"
#include "analysis/DeviationBasis.h"

#include <string>
#include <vector>

struct BatteryCaseInput {
    std::vector<double> scores; // one per Index, as entered
    AbnormalityCriterion criterion;
    DeviationBasis basis = DefaultBasis; // what the report prints; the analysis does both
    std::vector<std::string> notes;
};

// AnalysisResult for k Indices: vectors over the battery's Indices and its pairs.
struct BatteryResult {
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

    std::vector<bool> abnormallyLow;
    std::vector<bool> abnormalDeviations;
    std::vector<bool> abnormalDifferences;
    int lowCount = 0;
    int deviationCount = 0;
    int differenceCount = 0;
};

// Analyses one case by the rules AnalyseCase applies to the WAIS-III, with the battery's
// mean, SD and spreads; the built-in WAIS-III (IsWais3) by AnalyseCase itself, so that its
// results stay those of the built-in analysis to the last bit. Expects one score per Index
// and checks no range.
BatteryResult AnalyseBatteryCase(const Battery& battery, const BatteryNorms& norms,
                                 const BatteryCaseInput& input);

// The built-in analysis's input and result in the battery's containers.
BatteryCaseInput AsBatteryCaseInput(const CaseInput& input);
BatteryResult AsBatteryResult(const AnalysisResult& result);
