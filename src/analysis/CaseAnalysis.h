#pragma once

#include "AbnormalityCriterion.h"
#include "DeviationBasis.h"
#include "Indices.h"

#include <array>
#include <string>
#include <vector>

struct CaseInput {
    std::array<double, IndexCount> scores{}; // VC, PO, WM, PS as entered
    AbnormalityCriterion criterion;
    DeviationBasis basis = DefaultBasis; // what the report prints; the analysis does both
    std::vector<std::string> notes;      // the user's notes, one entry per displayed line
};

struct AnalysisResult {
    std::array<double, IndexCount> scores{};
    std::array<double, IndexCount> zScores{};
    std::array<double, IndexCount> percentLower{};
    double caseMean = 0.0;
    double meanZ = 0.0;
    std::array<double, IndexCount> deviations{};
    std::array<double, IndexCount> deviationPercents{};
    std::array<double, PairCount> differences{};
    std::array<double, PairCount> differencePercents{};
    double lowCutoff = 0.0;
    double criticalValue = 0.0;

    // Which results are abnormal under the case's criterion; the counts count them, and
    // whatever marks an abnormal result reads them here rather than judging again.
    std::array<bool, IndexCount> abnormallyLow{};
    std::array<bool, IndexCount> abnormalDeviations{};
    std::array<bool, PairCount> abnormalDifferences{};
    int lowCount = 0;
    int deviationCount = 0;
    int differenceCount = 0;
};

// Analyses one case. Expects VC, PO and WM in 50..150 and PS in 54..150, and checks none
// of it. Evaluates NormalCdf at most 14 times, in a fixed order, and never at 0: a zero
// z-score, deviation or difference takes the exact normal value (50% lower, 100% larger)
// directly.
AnalysisResult AnalyseCase(const CaseInput& input);
