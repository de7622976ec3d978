/*
 * Turns a case's scores and their reliabilities into confidence bands, pairwise differences and
 * deviations from the case's mean. The bands need only each score's own reliability, while
 * differences and deviations share one judgement, which sets a value against its standard error.
 * Deviations come last because they need the mean and the summed error of all the scores first.
 */
#include "ReliabilityAnalysis.h"

#include "ExactDistributions.h"

#include <algorithm>
#include <cmath>

namespace {

ReliableDifference Judged(double value, double standardError)
{
    // Neither critical value depends on the case, so both are computed on the first call and kept.
    static const double lenientZ = TwoTailedNormalCriticalValue(LenientLevel);
    static const double strictZ = TwoTailedNormalCriticalValue(StrictLevel);
    ReliableDifference judged;
    judged.value = value;
    judged.standardError = standardError;
    judged.lenientCritical = lenientZ * standardError;
    judged.strictCritical = strictZ * standardError;
    judged.p = TwoTailedNormalP(value / standardError);
    judged.reliable = judged.p < StrictLevel;
    return judged;
}

} // namespace

ReliabilityResult AnalyseReliability(double mean, double sd, const std::vector<double>& scores,
                                     const std::vector<double>& reliabilities)
{
    static const double z90 = TwoTailedNormalCriticalValue(0.10);
    static const double z95 = TwoTailedNormalCriticalValue(0.05);
    const std::size_t k = scores.size();
    const double count = static_cast<double>(k);
    ReliabilityResult result;

    for (std::size_t i = 0; i < k; ++i) {
        const double r = reliabilities[i];
        ConfidenceLimits limits;
        // The score is drawn towards the mean as r falls, and the band centres on the result: with
        // mean 100, SD 15 and r 0.9, a score of 130 gives 127 with standard error 4.5.
        limits.trueScore = mean + r * (scores[i] - mean);
        limits.standardError = sd * std::sqrt(r * (1.0 - r));
        limits.low90 = limits.trueScore - z90 * limits.standardError;
        limits.high90 = limits.trueScore + z90 * limits.standardError;
        limits.low95 = limits.trueScore - z95 * limits.standardError;
        limits.high95 = limits.trueScore + z95 * limits.standardError;
        result.limits.push_back(limits);
    }

    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = i + 1; j < k; ++j)
            result.differences.push_back(Judged(
                scores[i] - scores[j], sd * std::sqrt(2.0 - reliabilities[i] - reliabilities[j])));

    // Summed in Index order, as the case analysis sums its mean.
    double scoreSum = 0.0;
    double errorSum = 0.0;
    for (std::size_t i = 0; i < k; ++i) {
        scoreSum += scores[i];
        errorSum += 1.0 - reliabilities[i];
    }
    const double caseMean = scoreSum / count;
    result.caseMean = caseMean;
    // (1 - 1/k)^2 is 1 - 2/k + 1/k^2, and its last term is already in the summed error over k^2.
    // Four reliabilities of 0.9 give 0.5 * 0.1 + 0.4 / 16 = 0.075.
    for (std::size_t i = 0; i < k; ++i) {
        // The error of x_i - mean(x): its own error counts (1 - 1/k)^2, every other one 1/k^2.
        const double variance =
            (1.0 - 2.0 / count) * (1.0 - reliabilities[i]) + errorSum / (count * count);
        ReliableDeviation deviation;
        static_cast<ReliableDifference&>(deviation) =
            Judged(scores[i] - caseMean, sd * std::sqrt(variance));
        deviation.correctedP = std::min(1.0, count * deviation.p);
        // Replaces the verdict from the uncorrected p: with four scores, p = 0.02 becomes 0.08 and
        // is no longer reliable.
        deviation.reliable = deviation.correctedP < StrictLevel;
        result.deviations.push_back(deviation);
    }
    return result;
}
