/*
 * Checks that the decimal mark follows the locale variables of the environment. Each test starts
 * with them cleared, sets its own and asks RegionalDecimalMark, which must answer with a full stop
 * when no usable locale is named.
 */
#include "report/DecimalMark.h"

#include "support/DecimalCommaLocale.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DecimalMarkEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"})
            unsetenv(name);
    }
};

TEST_F(DecimalMarkEnvironment, IsAFullStopWithoutRegionalSettings)
{
    EXPECT_EQ(RegionalDecimalMark(), ".");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(RegionalDecimalMark(), ".");
}

TEST_F(DecimalMarkEnvironment, FollowsTheRegionalSettings)
{
    const ScratchFolder folder;
    std::string reason;
    const std::optional<EnvironmentSettings> comma = DecimalCommaEnvironment(folder.path(), reason);
    // Without a decimal comma locale to set, nothing can be tested, so the test is skipped with
    // the reason.
    if (!comma)
        GTEST_SKIP() << reason;
    for (const auto& [name, value] : *comma)
        setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(RegionalDecimalMark(), ",");
}

TEST_F(DecimalMarkEnvironment, AnUnknownLocaleFallsBackToAFullStop)
{
    setenv("LANG", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(RegionalDecimalMark(), ".");
}

} // namespace
