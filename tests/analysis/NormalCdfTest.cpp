/*
 * Holds NormalCdf to the exact distribution function and, just as strictly, to how its integration
 * ran. The stage count describes the latest integration and the warning count keeps rising, so
 * tests read the first before integrating again and compare the second with an earlier reading.
 * The handler for warnings is shared as well, so the test that sets one takes it away again.
 */
#include "analysis/NormalDistribution.h"
#include "support/NamedByRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Reference: the exact standard normal distribution function.
double ExactNormalCdf(double x)
{
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// Integrals fall short of the exact ones because the density factor is cut to eight
// decimals, and the tolerance of the integration adds a little more.
constexpr double AgreementWithExact = 3e-8;

struct CdfCase {
    const char* rule;
    double x;
    // Rounded to seven decimals in the first three rows, hence the tolerance of 5e-8 below: half a
    // unit of the seventh.
    double expected;
    int stages;
};

class NormalCdfAgainstExact : public ::testing::TestWithParam<CdfCase> {};

TEST_P(NormalCdfAgainstExact, AgreesWithinToleranceAfterExpectedStages)
{
    const CdfCase& c = GetParam();
    const int warningsBefore = TooManyStepsCount();
    const double p = NormalCdf(c.x);
    EXPECT_NEAR(p, ExactNormalCdf(c.x), AgreementWithExact) << c.rule;
    EXPECT_NEAR(p, c.expected, 5e-8) << c.rule;
    // Still the count for p, as ExactNormalCdf calls std::erfc and integrates nothing.
    EXPECT_EQ(LastIntegrationStageCount(), c.stages) << c.rule;
    EXPECT_EQ(TooManyStepsCount(), warningsBefore) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NormalCdfAgainstExact,
    ::testing::Values(CdfCase{"one SD above the mean", 1.0, 0.8413447, 6},
                      CdfCase{"one SD below the mean", -1.0, 0.1586553, 6},
                      CdfCase{"two SD above the mean", 2.0, 0.9772499, 6},
                      CdfCase{"lowest Processing Speed score", -3.3333, 0.00042914, 6},
                      CdfCase{"tiny argument converges quickly", 1e-12, 0.5 + 0.39894228e-12, 3}),
    NamedByRule());

TEST(NormalCdf, FarTailsLevelOffShortOfZeroAndOne)
{
    // 0.5 + 0.39894228 * sqrt(pi / 2): the whole half-integral with the shortened factor.
    const double upperLimit = 0.5 + 0.39894228 * std::sqrt(std::acos(-1.0) / 2.0);
    // The shortened factor leaves upperLimit about 5e-10 below 1, so a tolerance of 1e-12 tells
    // the two apart.
    EXPECT_NEAR(NormalCdf(8.0), upperLimit, 1e-12);
    EXPECT_NEAR(NormalCdf(10000.0), upperLimit, 1e-12);
    // Belongs to the call for 10000, the last one before it.
    EXPECT_EQ(LastIntegrationStageCount(), 17);
    EXPECT_NEAR(NormalCdf(-8.0), 1.0 - upperLimit, 1e-12);
    EXPECT_GT(NormalCdf(-7.0), 0.0);
    EXPECT_LT(NormalCdf(7.0), 1.0);
}

TEST(NormalCdf, ZeroRunsEveryStageAndWarnsOnce)
{
    std::vector<std::string> warnings;
    SetTooManyStepsHandler([&](const std::string& message) { warnings.push_back(message); });
    const int countBefore = TooManyStepsCount();

    EXPECT_EQ(NormalCdf(0.0), 0.5);
    EXPECT_EQ(LastIntegrationStageCount(), 20);
    EXPECT_EQ(warnings, std::vector<std::string>{"Too many steps"});
    EXPECT_EQ(TooManyStepsCount(), countBefore + 1);
    // The handler refers to the local vector and must go before the vector does. EXPECT checks
    // carry on after a failure, so this line is still reached.
    SetTooManyStepsHandler(nullptr);
}

TEST(NormalCdf, WarningIsCountedWithoutAHandler)
{
    const int countBefore = TooManyStepsCount();
    SimpsonIntegral(1.5, 1.5);
    EXPECT_EQ(TooManyStepsCount(), countBefore + 1);
}

TEST(NormalCdf, NothingOfOneIntegrationSurvivesIntoTheNext)
{
    const double alone = NormalCdf(-1.3);
    NormalCdf(0.0); // leaves the integration state after all twenty stages
    NormalCdf(2.7);
    // Compared exactly: a single bit left over from the calls between would show.
    EXPECT_EQ(NormalCdf(-1.3), alone);
}

TEST(NormalCdf, NegativeArgumentsIntegrateDownwardWithoutSymmetryRule)
{
    EXPECT_NEAR(NormalCdf(-1.0) + NormalCdf(1.0), 1.0, 1e-15);
    EXPECT_LT(NormalCdf(-0.25), 0.5);
}

} // namespace
