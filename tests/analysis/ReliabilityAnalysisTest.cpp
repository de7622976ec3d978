#include "analysis/ReliabilityAnalysis.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Worked by hand: three Indices on mean 100, SD 15, with reliabilities 0.9, 0.8 and 0.9,
// and scores A = 120, B = 95, C = 100. The quantiles are those of the exact normal:
// z(.05) = 1.644854, z(.025) = 1.959964, z(.075) = 1.439531 (one-tailed).
const std::vector<double> Scores = {120, 95, 100};
const std::vector<double> Reliabilities = {0.9, 0.8, 0.9};

ReliabilityResult HandCase()
{
    return AnalyseReliability(100, 15, Scores, Reliabilities);
}

TEST(AnalyseReliability, ConfidenceLimitsCentreOnTheEstimatedTrueScore)
{
    const ReliabilityResult result = HandCase();
    ASSERT_EQ(result.limits.size(), 3u);
    // A: T = 100 + 0.9 (120 - 100) = 118; SE = 15 sqrt(0.9 x 0.1) = 15 x 0.3 = 4.5;
    // 90%: 118 -/+ 1.644854 x 4.5 = 118 -/+ 7.401841; 95%: 118 -/+ 1.959964 x 4.5 = 118
    // -/+ 8.819838.
    const ConfidenceLimits& a = result.limits[0];
    EXPECT_NEAR(a.trueScore, 118.0, 1e-12);
    EXPECT_NEAR(a.standardError, 4.5, 1e-12);
    EXPECT_NEAR(a.low90, 110.598159, 1e-6);
    EXPECT_NEAR(a.high90, 125.401841, 1e-6);
    EXPECT_NEAR(a.low95, 109.180162, 1e-6);
    EXPECT_NEAR(a.high95, 126.819838, 1e-6);
    // B: T = 100 + 0.8 (95 - 100) = 96; SE = 15 sqrt(0.8 x 0.2) = 15 x 0.4 = 6;
    // 95%: 96 -/+ 1.959964 x 6 = 96 -/+ 11.759784. The band leans towards the mean.
    const ConfidenceLimits& b = result.limits[1];
    EXPECT_NEAR(b.trueScore, 96.0, 1e-12);
    EXPECT_NEAR(b.standardError, 6.0, 1e-12);
    EXPECT_NEAR(b.low95, 84.240216, 1e-6);
    EXPECT_NEAR(b.high95, 107.759784, 1e-6);
}

TEST(AnalyseReliability, PairwiseDifferencesAgainstTheirMeasurementError)
{
    const ReliabilityResult result = HandCase();
    ASSERT_EQ(result.differences.size(), 3u);
    const struct {
        const char* pair;
        double value;
        double standardError;
        double lenientCritical;
        double strictCritical;
        double p;
        bool reliable;
    } expected[] = {
        // A - B = 25; SE = 15 sqrt(2 - 0.9 - 0.8) = 15 sqrt(0.3) = 8.215838; critical values
        // 1.439531 x SE = 11.826958 and 1.959964 x SE = 16.102747; z = 25 / SE = 3.042903,
        // p = 2 (1 - Phi(z)) = 0.002343.
        {"A-B", 25, 8.215838, 11.826958, 16.102747, 0.0023430777, true},
        // A - C = 20; SE = 15 sqrt(0.2) = 6.708204; z = 2.981424, p = 0.002869.
        {"A-C", 20, 6.708204, 9.656671, 13.147838, 0.0028691128, true},
        // B - C = -5; SE = 8.215838; |z| = 0.608581, p = 0.542802.
        {"B-C", -5, 8.215838, 11.826958, 16.102747, 0.5428024538, false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const ReliableDifference& d = result.differences[i];
        EXPECT_EQ(d.value, expected[i].value) << expected[i].pair;
        EXPECT_NEAR(d.standardError, expected[i].standardError, 1e-6) << expected[i].pair;
        EXPECT_NEAR(d.lenientCritical, expected[i].lenientCritical, 1e-6) << expected[i].pair;
        EXPECT_NEAR(d.strictCritical, expected[i].strictCritical, 1e-6) << expected[i].pair;
        EXPECT_NEAR(d.p, expected[i].p, 1e-10) << expected[i].pair;
        EXPECT_EQ(d.reliable, expected[i].reliable) << expected[i].pair;
    }
}

TEST(AnalyseReliability, DeviationsFromTheMeanWithTheCorrectionForThreeComparisons)
{
    const ReliabilityResult result = HandCase();
    ASSERT_EQ(result.deviations.size(), 3u);
    // Mean 105; sum of (1 - r) = 0.1 + 0.2 + 0.1 = 0.4, over k^2 = 9: 0.044444.
    const struct {
        const char* index;
        double value;
        double standardError;
        double p;
        double correctedP;
        bool reliable;
    } expected[] = {
        // A: SE = 15 sqrt((1 - 2/3) 0.1 + 0.044444) = 15 sqrt(0.077778) = 4.183300;
        // z = 15 / 4.183300 = 3.585686, p = 0.000336, x 3 = 0.001009.
        {"A", 15, 4.183300, 0.00033619350, 0.0010085805, true},
        // B: SE = 15 sqrt((1/3) 0.2 + 0.044444) = 15 sqrt(1/9) = 5; z = -10 / 5 = -2,
        // p = 0.045500, x 3 = 0.136501: reliable alone, not once corrected.
        {"B", -10, 5.0, 0.045500263896, 0.13650079169, false},
        // C: SE as A's; z = -5 / 4.183300 = -1.195229, p = 0.231998, x 3 = 0.695993.
        {"C", -5, 4.183300, 0.23199772363, 0.69599317089, false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const ReliableDeviation& d = result.deviations[i];
        EXPECT_EQ(d.value, expected[i].value) << expected[i].index;
        EXPECT_NEAR(d.standardError, expected[i].standardError, 1e-6) << expected[i].index;
        EXPECT_NEAR(d.p, expected[i].p, 1e-10) << expected[i].index;
        EXPECT_NEAR(d.correctedP, expected[i].correctedP, 1e-10) << expected[i].index;
        EXPECT_EQ(d.reliable, expected[i].reliable) << expected[i].index;
    }
    // A's critical values: 1.439531 x 4.183300 = 6.021992, 1.959964 x 4.183300 = 8.199118.
    EXPECT_NEAR(result.deviations[0].lenientCritical, 6.021992, 1e-6);
    EXPECT_NEAR(result.deviations[0].strictCritical, 8.199118, 1e-6);
}

TEST(AnalyseReliability, EqualScoresDifferByNothingAndTheCorrectionStopsAtOne)
{
    const ReliabilityResult result =
        AnalyseReliability(100, 15, {90, 90, 90, 90}, {0.9, 0.8, 0.85, 0.7});
    for (const ReliableDifference& d : result.differences) {
        EXPECT_EQ(d.value, 0.0);
        EXPECT_EQ(d.p, 1.0);
        EXPECT_FALSE(d.reliable);
    }
    for (const ReliableDeviation& d : result.deviations) {
        EXPECT_EQ(d.value, 0.0);
        EXPECT_EQ(d.p, 1.0);
        EXPECT_EQ(d.correctedP, 1.0);
    }
}

// For every score of the range and reliabilities from barely above 0 to barely below 1, on
// the WAIS-III's four Indices: every p is a probability, and the bands nest around T.
TEST(AnalyseReliability, EveryProbabilityIsOneAndEveryBandNests)
{
    const double grid[] = {50, 50.5, 73, 99.5, 100, 100.5, 127, 149.5, 150};
    const std::vector<std::vector<double>> reliabilitySets = {
        {0.001, 0.5, 0.999, 0.9}, {0.99, 0.99, 0.99, 0.99}, {0.7, 0.75, 0.8, 0.85}};
    for (const std::vector<double>& reliabilities : reliabilitySets)
        for (double a : grid)
            for (double b : grid)
                for (double c : grid)
                    for (double d : grid) {
                        const ReliabilityResult result =
                            AnalyseReliability(100, 15, {a, b, c, d}, reliabilities);
                        for (const ConfidenceLimits& l : result.limits) {
                            ASSERT_LE(l.low95, l.low90);
                            ASSERT_LT(l.low90, l.trueScore);
                            ASSERT_LT(l.trueScore, l.high90);
                            ASSERT_LE(l.high90, l.high95);
                        }
                        for (const ReliableDifference& x : result.differences) {
                            ASSERT_GE(x.p, 0.0);
                            ASSERT_LE(x.p, 1.0);
                        }
                        for (const ReliableDeviation& x : result.deviations) {
                            ASSERT_GE(x.p, 0.0);
                            ASSERT_LE(x.p, x.correctedP);
                            ASSERT_LE(x.correctedP, 1.0);
                        }
                    }
}

} // namespace
