#include "CaseAnalysis.h"

#include "Abnormality.h"
#include "RememberedNormalCdf.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many spreads the normal density is 0 in doubles. The integration's points are
// spread evenly from the mean to the value, so a value millions of spreads out (a
// difference of Indices that correlate almost perfectly) would leave none near the mean,
// where the density lies, and give a percentage below 0 or above 100.
constexpr double FarthestIntegratedSpreads = 40.0;

// Percentage of the population with a larger standardized value regardless of sign.
double TwoTailedPercent(double difference, double spread)
{
    if (difference == 0.0)
        return 100.0;
    const double size = std::min(StandardizedSize(difference, spread), FarthestIntegratedSpreads);
    return (1.0 - RememberedNormalCdf(size)) * 200.0;
}

} // namespace

AnalysisResult AnalyseCase(const Battery& battery, const BatteryNorms& norms,
                           const CaseInput& input)
{
    const auto k = input.scores.size();
    const auto pairCount = k * (k - 1) / 2;
    const CriterionDefinition& criterion = input.criterion.definition();
    AnalysisResult result;
    result.scores = input.scores;
    result.lowCutoff = criterion.lowCutoff;
    result.criticalValue = criterion.criticalValue;

    double scoreSum = 0.0;
    double zSum = 0.0;
    result.zScores.reserve(k);
    result.percentLower.reserve(k);
    for (const double score : input.scores) {
        const double z = (score - battery.mean) / battery.sd;
        result.zScores.push_back(z);
        result.percentLower.push_back(z == 0.0 ? 50.0 : RememberedNormalCdf(z) * 100.0);
        scoreSum += score;
        zSum += z;
    }
    result.caseMean = scoreSum / static_cast<double>(k);
    result.meanZ = zSum / static_cast<double>(k);
    const auto& z = result.zScores;

    result.differences.reserve(pairCount);
    result.differencePercents.reserve(pairCount);
    result.abnormalDifferences.reserve(pairCount);
    std::size_t pair = 0;
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = a + 1; b < k; ++b, ++pair) {
            const double difference = z[a] - z[b];
            const double spread = std::sqrt(norms.differenceVariance[pair]);
            const bool abnormal =
                IsAbnormallyLarge(StandardizedSize(difference, spread), criterion);
            result.differences.push_back(input.scores[a] - input.scores[b]);
            result.differencePercents.push_back(TwoTailedPercent(difference, spread));
            result.abnormalDifferences.push_back(abnormal);
            result.differenceCount += abnormal;
        }

    result.deviations.reserve(k);
    result.deviationPercents.reserve(k);
    result.abnormallyLow.reserve(k);
    result.abnormalDeviations.reserve(k);
    for (std::size_t i = 0; i < k; ++i) {
        const double deviation = z[i] - result.meanZ;
        const bool low = IsAbnormallyLow(z[i], criterion);
        const bool abnormal =
            IsAbnormallyLarge(StandardizedSize(deviation, norms.deviationSD[i]), criterion);
        result.deviations.push_back(input.scores[i] - result.caseMean);
        result.deviationPercents.push_back(TwoTailedPercent(deviation, norms.deviationSD[i]));
        result.abnormallyLow.push_back(low);
        result.abnormalDeviations.push_back(abnormal);
        result.lowCount += low;
        result.deviationCount += abnormal;
    }
    return result;
}
