#include "report/DecimalMark.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

class DecimalMarkEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
            unsetenv(name);
    }
};

TEST_F(DecimalMarkEnvironment, IsAFullStopWithoutRegionalSettings)
{
    EXPECT_EQ(RegionalDecimalMark(), ".");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(RegionalDecimalMark(), ".");
}

TEST_F(DecimalMarkEnvironment, FollowsTheRegionalSettingsWhereTheyAreInstalled)
{
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const locale_t german =
        newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    freelocale(german);
    EXPECT_EQ(RegionalDecimalMark(), ",");
}

TEST_F(DecimalMarkEnvironment, AnUnknownLocaleFallsBackToAFullStop)
{
    setenv("LANG", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(RegionalDecimalMark(), ".");
}

} // namespace
