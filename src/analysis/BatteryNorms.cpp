/*
 * Copies the built-in WAIS-III's fixed spreads and base rates into the vectors that any battery's
 * norms use, so that one lookup serves them all. The copy is made at the first request and shared
 * from then on.
 */
#include "BatteryNorms.h"

#include "IndexSpreads.h"
#include "Indices.h"

namespace {

BatteryNorms FixedWais3Norms()
{
    BatteryNorms norms;
    norms.deviationSD.assign(DeviationSD.begin(), DeviationSD.end());
    norms.differenceVariance.assign(DifferenceVariance.begin(), DifferenceVariance.end());
    for (int c = 0; c < CriterionCount; ++c) {
        const AbnormalityCriterion criterion(c);
        for (int count = 1; count <= IndexCount; ++count) {
            // Counts are appended in rising order from 1, which puts count n at position n - 1,
            // where the lookup below reads it: three abnormal differences are element 2.
            norms.lowPercents[c].push_back(
                ::BaseRatePercent(BaseRateKind::LowScores, criterion, count));
            norms.deviationPercents[c].push_back(
                ::BaseRatePercent(BaseRateKind::Deviations, criterion, count));
        }
        for (int count = 1; count <= PairCount; ++count)
            norms.differencePercents[c].push_back(
                ::BaseRatePercent(BaseRateKind::Differences, criterion, count));
    }
    norms.methodLine = " Base rates: the built-in WAIS-III tables.";
    return norms;
}

} // namespace

double BatteryNorms::BaseRatePercent(BaseRateKind kind, AbnormalityCriterion criterion,
                                     int count) const
{
    const int c = criterion.itemIndex();
    switch (kind) {
    case BaseRateKind::LowScores:
        return lowPercents[c][count - 1];
    case BaseRateKind::Deviations:
        return deviationPercents[c][count - 1];
    case BaseRateKind::Differences:
        // Leaves the switch for the return after it, so that every path ends in a value.
        break;
    }
    return differencePercents[c][count - 1];
}

const BatteryNorms& Wais3Norms()
{
    static const BatteryNorms norms = FixedWais3Norms();
    return norms;
}
