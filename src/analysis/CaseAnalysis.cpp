/*
 * Turns four Index scores into z-scores, percentages, and flags and counts of abnormal results.
 * The z-scores and their mean come first, because the percentages and flags are derived from them.
 * The percentages go through NormalCdf and so share its integration state, while the flags compare
 * standardized values with the criterion's limits directly.
 */
#include "CaseAnalysis.h"

#include "IndexSpreads.h"
#include "distrib.h"

#include <cmath>

namespace {

// Percentage of the population with a larger standardized value regardless of sign.
double TwoTailedPercent(double difference, double spread)
{
    // Besides being exact, this spares the integrator a case it cannot settle: around an integral
    // of 0 its relative tolerance is 0 too, so it would run through all its stages and raise the
    // warning.
    if (difference == 0.0)
        return 100.0;
    // The upper tail is doubled for both signs and scaled to percent. Scores 115 and 100 for VC
    // and PO differ by z = 1.0; divided by sqrt(0.66) that is about 1.23, which gives about 21.8%.
    return (1.0 - NormalCdf(std::fabs(difference / spread))) * 200.0;
}

} // namespace

AnalysisResult AnalyseCase(const CaseInput& input)
{
    AnalysisResult result;
    const auto& scores = input.scores;

    for (int i = 0; i < IndexCount; ++i)
        result.zScores[i] = (scores[i] - 100.0) / 15.0;
    const auto& z = result.zScores;

    result.lowCutoff = input.criterion.definition().lowCutoff;
    result.criticalValue = input.criterion.definition().criticalValue;

    std::array<double, PairCount> differenceSD{};
    for (int k = 0; k < PairCount; ++k)
        differenceSD[k] = std::sqrt(DifferenceVariance[k]);

    result.caseMean = (scores[VC] + scores[PO] + scores[WM] + scores[PS]) / 4.0;
    double meanZ = 0.0;
    for (int i = 0; i < IndexCount; ++i)
        meanZ += z[i];
    result.meanZ = meanZ / 4.0;

    for (int i = 0; i < IndexCount; ++i)
        result.percentLower[i] = z[i] == 0.0 ? 50.0 : NormalCdf(z[i]) * 100.0;

    for (int k = 0; k < PairCount; ++k) {
        const auto [a, b] = IndexPairs[k];
        result.differencePercents[k] = TwoTailedPercent(z[a] - z[b], differenceSD[k]);
    }

    for (int i = 0; i < IndexCount; ++i)
        result.deviationPercents[i] = TwoTailedPercent(z[i] - result.meanZ, DeviationSD[i]);

    for (int i = 0; i < IndexCount; ++i) {
        // The comparisons are strict, so a value exactly at its limit is not abnormal: under
        // criterion 1 a score of 85 gives z = -1.0 and is not counted.
        result.abnormallyLow[i] = z[i] < result.lowCutoff;
        result.abnormalDeviations[i] =
            std::fabs(z[i] - result.meanZ) / DeviationSD[i] > result.criticalValue;
        result.lowCount += result.abnormallyLow[i];
        result.deviationCount += result.abnormalDeviations[i];
    }
    for (int k = 0; k < PairCount; ++k) {
        const auto [a, b] = IndexPairs[k];
        result.abnormalDifferences[k] =
            std::fabs(z[a] - z[b]) / differenceSD[k] > result.criticalValue;
        result.differenceCount += result.abnormalDifferences[k];
    }

    result.scores = scores;
    for (int i = 0; i < IndexCount; ++i)
        result.deviations[i] = scores[i] - result.caseMean;
    for (int k = 0; k < PairCount; ++k)
        result.differences[k] = scores[IndexPairs[k].first] - scores[IndexPairs[k].second];
    return result;
}
