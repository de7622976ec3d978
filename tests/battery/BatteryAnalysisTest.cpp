/*
 * Checks AnalyseBatteryCase, which judges a case against a battery and norms passed in by the
 * caller. One test runs the same scores through it and through AnalyseCase, the analysis built for
 * the WAIS-III, and compares the results field by field. The other uses a small battery with a
 * mean and SD of its own, whose figures can be worked out by hand.
 */
#include "battery/BatteryAnalysis.h"

#include "analysis/CaseAnalysis.h"
#include "support/TrioBattery.h"

#include <gtest/gtest.h>

namespace {

// The general path, given the WAIS-III's matrix and its built-in norms under another name
// (so that it is not taken for the built-in battery), must judge as the built-in analysis.
TEST(BatteryAnalysis, AgreesWithTheBuiltInAnalysisOnTheWais3sNumbers)
{
    Battery wais3 = Wais3Battery();
    // Fetched before the rename, while the battery still counts as the WAIS-III and gets its
    // built-in norms. Estimated norms would only come close to those, and the comparisons below
    // leave no room for that.
    const BatteryNorms& norms = CachedBatteryNorms(wais3);
    wais3.name = "WAIS-III, typed in";
    ASSERT_FALSE(IsWais3(wais3));
    // A flat profile, a steep one, one with scores at the ends of the range, and one with
    // fractions.
    const std::array<double, IndexCount> cases[] = {
        {100, 100, 100, 100}, {120, 85, 72, 61}, {50, 150, 54, 150}, {98.5, 101.25, 77, 130}};
    for (const auto& scores : cases)
        for (int c = 0; c < CriterionCount; ++c) {
            CaseInput input;
            input.scores = scores;
            input.criterion = AbnormalityCriterion(c);
            const AnalysisResult expected = AnalyseCase(input);
            const BatteryResult actual = AnalyseBatteryCase(
                wais3, norms, {{scores.begin(), scores.end()}, input.criterion, DefaultBasis, {}});
            // The first score is enough to name the case, since it differs in all four.
            const std::string what =
                "case " + std::to_string(scores[0]) + ", criterion " + std::to_string(c);
            // EXPECT_DOUBLE_EQ allows a few units in the last place, enough for sums done in
            // another order but not for a different table value.
            EXPECT_DOUBLE_EQ(actual.caseMean, expected.caseMean) << what;
            EXPECT_DOUBLE_EQ(actual.meanZ, expected.meanZ) << what;
            for (int i = 0; i < IndexCount; ++i) {
                EXPECT_DOUBLE_EQ(actual.zScores[i], expected.zScores[i]) << what;
                EXPECT_DOUBLE_EQ(actual.percentLower[i], expected.percentLower[i]) << what;
                EXPECT_DOUBLE_EQ(actual.deviations[i], expected.deviations[i]) << what;
                EXPECT_DOUBLE_EQ(actual.deviationPercents[i], expected.deviationPercents[i]);
                EXPECT_EQ(actual.abnormallyLow[i], expected.abnormallyLow[i]) << what;
                EXPECT_EQ(actual.abnormalDeviations[i], expected.abnormalDeviations[i]) << what;
            }
            for (int p = 0; p < PairCount; ++p) {
                EXPECT_DOUBLE_EQ(actual.differences[p], expected.differences[p]) << what;
                EXPECT_DOUBLE_EQ(actual.differencePercents[p], expected.differencePercents[p]);
                EXPECT_EQ(actual.abnormalDifferences[p], expected.abnormalDifferences[p]) << what;
            }
            EXPECT_EQ(actual.lowCount, expected.lowCount) << what;
            EXPECT_EQ(actual.deviationCount, expected.deviationCount) << what;
            EXPECT_EQ(actual.differenceCount, expected.differenceCount) << what;
        }
}

TEST(BatteryAnalysis, UsesTheBatterysOwnMeanAndSd)
{
    const BatteryResult result =
        AnalyseBatteryCase(TrioBattery(), TrioSpreads(), {{4, 10, 13}, {}, {}, {}});
    // The battery's mean is 10 and its SD 3, so a score of 4 gives (4 - 10) / 3 = -2. With a mean
    // of 100 and an SD of 15 it would be -6.4.
    EXPECT_DOUBLE_EQ(result.zScores[0], -2.0);
    EXPECT_DOUBLE_EQ(result.caseMean, 9.0);
    EXPECT_TRUE(result.abnormallyLow[0]); // -2 < -1.645 at 5%
    // B lies at the mean and C one SD above it, so only A counts.
    EXPECT_EQ(result.lowCount, 1);
    // A minus B is -2 in z units over a spread of 1: beyond 1.96.
    EXPECT_TRUE(result.abnormalDifferences[0]);
    EXPECT_FALSE(result.abnormalDifferences[2]); // B minus C is -1
    // Differences stay in score points, here A minus C, 4 - 13. The pairs run A-B, A-C, B-C.
    EXPECT_DOUBLE_EQ(result.differences[1], -9.0);
}

} // namespace
