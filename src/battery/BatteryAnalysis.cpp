/*
 * Turns one case's scores into z-scores, percentages and abnormality flags. The built-in WAIS-III
 * is handed to AnalyseCase and its result copied into vectors; another battery is worked out here
 * from its mean and SD and from the spreads in the norms. That path goes from scores to z-scores
 * to the case's means, which must be complete before the deviations are taken, and then to the
 * pairs.
 */
#include "BatteryAnalysis.h"

#include "analysis/distrib.h"

#include <algorithm>
#include <cmath>

namespace {

// Percentage of the population with a larger standardized value regardless of sign.
double TwoTailedPercent(double difference, double spread)
{
    // A zero difference is exceeded by the whole population, so exactly 100 is returned without
    // depending on how NormalCdf rounds at 0.
    if (difference == 0.0)
        return 100.0;
    // The upper tail is doubled for both signs and turned into a percentage: a difference of 1.96
    // spreads gives (1 - 0.975) * 200, about 5.
    return (1.0 - NormalCdf(std::fabs(difference / spread))) * 200.0;
}

// Keeps the element type, so the arrays of flags become vector<bool>, as BatteryResult holds them.
template <typename Array> std::vector<typename Array::value_type> Vector(const Array& values)
{
    return std::vector<typename Array::value_type>(values.begin(), values.end());
}

} // namespace

BatteryCaseInput AsBatteryCaseInput(const CaseInput& input)
{
    return {Vector(input.scores), input.criterion, input.basis, input.notes};
}

BatteryResult AsBatteryResult(const AnalysisResult& result)
{
    BatteryResult general;
    general.scores = Vector(result.scores);
    general.zScores = Vector(result.zScores);
    general.percentLower = Vector(result.percentLower);
    general.caseMean = result.caseMean;
    general.meanZ = result.meanZ;
    general.deviations = Vector(result.deviations);
    general.deviationPercents = Vector(result.deviationPercents);
    general.differences = Vector(result.differences);
    general.differencePercents = Vector(result.differencePercents);
    general.lowCutoff = result.lowCutoff;
    general.criticalValue = result.criticalValue;
    general.abnormallyLow = Vector(result.abnormallyLow);
    general.abnormalDeviations = Vector(result.abnormalDeviations);
    general.abnormalDifferences = Vector(result.abnormalDifferences);
    general.lowCount = result.lowCount;
    general.deviationCount = result.deviationCount;
    general.differenceCount = result.differenceCount;
    return general;
}

BatteryResult AnalyseBatteryCase(const Battery& battery, const BatteryNorms& norms,
                                 const BatteryCaseInput& input)
{
    // The norms are not used on this path. The copy fills a fixed array, so it relies on the one
    // score per Index that the caller owes.
    if (IsWais3(battery)) {
        CaseInput wais3{{}, input.criterion, input.basis, input.notes};
        std::copy(input.scores.begin(), input.scores.end(), wais3.scores.begin());
        return AsBatteryResult(AnalyseCase(wais3));
    }
    const int k = battery.indexCount();
    const std::vector<IndexPair> pairs = BatteryPairs(k);
    const auto pairCount = pairs.size();
    BatteryResult result;
    result.scores = input.scores;
    result.lowCutoff = input.criterion.definition().lowCutoff;
    result.criticalValue = input.criterion.definition().criticalValue;

    double scoreSum = 0.0;
    double zSum = 0.0;
    for (double score : input.scores) {
        const double z = (score - battery.mean) / battery.sd;
        result.zScores.push_back(z);
        // A score exactly at the mean gets a plain 50, whatever NormalCdf rounds to at 0.
        result.percentLower.push_back(z == 0.0 ? 50.0 : NormalCdf(z) * 100.0);
        scoreSum += score;
        zSum += z;
    }
    result.caseMean = scoreSum / k;
    result.meanZ = zSum / k;
    const auto& z = result.zScores;

    result.abnormallyLow.resize(k);
    result.abnormalDeviations.resize(k);
    for (int i = 0; i < k; ++i) {
        // Percentages and flags use the deviation in z units, while the stored deviation is in
        // score points. With mean 100 and SD 15, a score of 85 in a case averaging 100 is stored
        // as -15 and judged as -1.
        const double deviation = z[i] - result.meanZ;
        result.deviations.push_back(input.scores[i] - result.caseMean);
        result.deviationPercents.push_back(TwoTailedPercent(deviation, norms.deviationSD[i]));
        // One-sided and strict: a z-score equal to the cutoff is not low. The deviation flag below
        // disregards the sign but is strict as well.
        result.abnormallyLow[i] = z[i] < result.lowCutoff;
        result.abnormalDeviations[i] =
            std::fabs(deviation) / norms.deviationSD[i] > result.criticalValue;
        result.lowCount += result.abnormallyLow[i];
        result.deviationCount += result.abnormalDeviations[i];
    }

    // The flags are assigned by position, so the vector needs its full length first; the
    // differences and their percentages are appended instead.
    result.abnormalDifferences.resize(pairCount);
    for (std::size_t p = 0; p < pairCount; ++p) {
        const auto [a, b] = pairs[p];
        const double difference = z[a] - z[b];
        // The norms hold variances for pairs but SDs for deviations, hence a root only here. A
        // correlation of 0.67 gives variance 0.66 and spread 0.812, so a gap of one SD counts as
        // 1.23 spreads.
        const double spread = std::sqrt(norms.differenceVariance[p]);
        result.differences.push_back(input.scores[a] - input.scores[b]);
        result.differencePercents.push_back(TwoTailedPercent(difference, spread));
        result.abnormalDifferences[p] = std::fabs(difference) / spread > result.criticalValue;
        result.differenceCount += result.abnormalDifferences[p];
    }
    return result;
}
