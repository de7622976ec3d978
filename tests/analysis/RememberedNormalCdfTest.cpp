#include "analysis/NormalDistribution.h"
#include "analysis/RememberedNormalCdf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Standardized scores and differences as a batch meets them, more of them than there are
// places to remember them in, each met three times: the values are NormalCdf's to the last
// bit, whether remembered, pushed out by another argument, or integrated afresh.
TEST(RememberedNormalCdf, GivesNormalCdfsOwnValueHoweverOftenAnArgumentReturns)
{
    std::vector<double> arguments;
    for (int tenths = 500; tenths <= 1500; ++tenths)
        arguments.push_back((tenths / 10.0 - 100.0) / 15.0);
    for (int a = 50; a <= 150; ++a)
        for (int tenths = 500; tenths <= 1500; tenths += 3)
            arguments.push_back(std::fabs((a - 100.0) / 15.0 - (tenths / 10.0 - 100.0) / 15.0) /
                                std::sqrt(0.37));
    ASSERT_GT(arguments.size(), 30000u);
    int differing = 0;
    for (int round = 0; round < 3; ++round)
        for (const double x : arguments)
            differing += RememberedNormalCdf(x) != NormalCdf(x);
    EXPECT_EQ(differing, 0);
}

TEST(RememberedNormalCdf, WarnsAtEveryCallWhoseIntegrationRunsOutOfStages)
{
    const int countBefore = TooManyStepsCount();
    for (const double x : {0.0, -0.0, -0.0})
        EXPECT_EQ(RememberedNormalCdf(x), 0.5);
    EXPECT_EQ(TooManyStepsCount(), countBefore + 3);
}

} // namespace
