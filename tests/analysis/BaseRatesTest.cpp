/*
 * Checks BaseRatePercent, which looks up a percentage of the population from a kind of result, a
 * criterion and a count of abnormal results. The parameterized test holds sampled cells of the
 * three tables to their exact values. The second test walks the criteria and counts of all three
 * kinds and compares neighbouring cells, so a wrong figure outside the samples can still show up
 * by breaking the order.
 */
#include "analysis/BaseRates.h"

#include "support/NamedByRule.h"

#include <gtest/gtest.h>

namespace {

struct Cell {
    const char* rule;
    BaseRateKind kind;
    // Item index of the criterion, not a percentage: 0 is 25%, 4 is 5% and 6 is 1%, so a higher
    // index is stricter.
    int criterion;
    int count;
    double expected;
};

class BaseRateCells : public ::testing::TestWithParam<Cell> {};

TEST_P(BaseRateCells, HoldTheTabledValueExactly)
{
    const Cell& c = GetParam();
    EXPECT_EQ(BaseRatePercent(c.kind, AbnormalityCriterion(c.criterion), c.count), c.expected)
        << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaseRateCells,
    ::testing::Values(Cell{"one low score at 5%", BaseRateKind::LowScores, 4, 1, 13.21},
                      Cell{"four low scores at 1%", BaseRateKind::LowScores, 6, 4, 0.04},
                      Cell{"four low scores at 25%", BaseRateKind::LowScores, 0, 4, 6.92},
                      Cell{"one low score at one SD", BaseRateKind::LowScores, 1, 1, 34.43},
                      Cell{"two deviations at 10%", BaseRateKind::Deviations, 3, 2, 8.96},
                      Cell{"four deviations at 2% is zero", BaseRateKind::Deviations, 5, 4, 0.0},
                      Cell{"three deviations at 1% is zero", BaseRateKind::Deviations, 6, 3, 0.0},
                      Cell{"six differences at 25%", BaseRateKind::Differences, 0, 6, 0.01},
                      Cell{"one difference at 1%", BaseRateKind::Differences, 6, 1, 4.9},
                      Cell{"one difference at 5%", BaseRateKind::Differences, 4, 1, 20.2},
                      Cell{"five differences at 15%", BaseRateKind::Differences, 2, 5, 0.14}),
    NamedByRule());

TEST(BaseRates, NeverRiseWithMoreResultsOrAStricterCriterion)
{
    const struct {
        BaseRateKind kind;
        int maxCount;
    } tables[] = {{BaseRateKind::LowScores, 4},
                  {BaseRateKind::Deviations, 4},
                  {BaseRateKind::Differences, 6}};
    for (const auto& table : tables) {
        for (int criterion = 0; criterion < CriterionCount; ++criterion) {
            for (int count = 1; count <= table.maxCount; ++count) {
                const auto rate = [&](int row, int k) {
                    return BaseRatePercent(table.kind, AbnormalityCriterion(row), k);
                };
                const double cell = rate(criterion, count);
                // Counts start at 1, so the first has no smaller neighbour. Ties are allowed
                // because cells level off at zero: three deviations at criterion 6 are already
                // 0.0.
                if (count > 1) {
                    EXPECT_LE(cell, rate(criterion, count - 1));
                }
                // For one difference the rate falls from 20.2 at criterion 4 to 4.9 at criterion
                // 6.
                if (criterion > 0) {
                    EXPECT_LE(cell, rate(criterion - 1, count));
                }
            }
        }
    }
}

} // namespace
