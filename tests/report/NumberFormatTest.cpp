/*
 * Checks how numbers become text for the report. A table of values drives one parameterised test
 * of FormatFixed, covering rounding, sign, padding and the decimal mark. The tests after it cover
 * marks other than a point, then FormatPattern, which puts several numbers into one printf-like
 * line. Results are compared as whole strings, so each padding blank counts.
 */
#include "report/NumberFormat.h"

#include "support/NamedByRule.h"

#include <gtest/gtest.h>

namespace {

struct FixedCase {
    const char* rule;
    long double value;
    // A minimum, not a limit: 999.995 in width 3 with 2 decimals comes out as the seven characters
    // 1000.00.
    int width;
    int precision;
    const char* expected;
};

class FormatFixedRules : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedRules, PrintsTheRoundedDecimalValue)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.width, c.precision, "."), c.expected) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatFixedRules,
    ::testing::Values(
        FixedCase{"a half rounds away from zero", 94.5L, 6, 0, "    95"},
        FixedCase{"a negative half rounds away from zero", -94.5L, 6, 0, "   -95"},
        FixedCase{"a decimal half rounds up", 0.125L, 3, 2, "0.13"},
        FixedCase{"an exact binary tie in a mean", 100.125L, 3, 2, "100.13"},
        FixedCase{"the double nearest 2.675 lies below the half", 2.675, 3, 2, "2.67"},
        FixedCase{"a value between two doubles keeps its side of a tie",
                  -66.96499999999999630517777404747903347015380859375L, 11, 2, "     -66.96"},
        FixedCase{"just below a half rounds down", 94.49L, 6, 0, "    94"},
        FixedCase{"rounding to zero drops the minus sign", -0.4L, 5, 0, "    0"},
        FixedCase{"a small negative rounding to zero has no sign", -0.004L, 5, 2, " 0.00"},
        FixedCase{"a longer number is printed whole", 48.56L, 3, 2, "48.56"},
        FixedCase{"carry into a new digit", 999.995L, 3, 2, "1000.00"},
        FixedCase{"zero decimals print no decimal mark", 100.0L, 6, 0, "   100"},
        FixedCase{"negative keeps its sign", -3.75L, 11, 2, "      -3.75"},
        FixedCase{"padding to a wide field", 7.5L, 26, 3, "                     7.500"},
        FixedCase{"a value below one gets a leading zero", 0.07L, 3, 2, "0.07"},
        FixedCase{"a large value has no thousands separator", 1234567.0L, 3, 1, "1234567.0"}),
    NamedByRule());

TEST(FormatFixed, UsesTheCallersDecimalMark)
{
    EXPECT_EQ(FormatFixed(74.75, 13, 2, ","), "        74,75");
    // The mark is a string, not a char, because U+066B takes more than one byte in UTF-8.
    EXPECT_EQ(FormatFixed(1.5, 1, 1, "\u066b"), "1\u066b5");
}

TEST(FormatPattern, ExpandsIntegerFloatAndPercentPatterns)
{
    EXPECT_EQ(FormatPattern(" NUMBER = %2d", {0}, "."), " NUMBER =  0");
    EXPECT_EQ(FormatPattern(" Percentage = %3.2f%%", {6.92L}, "."), " Percentage = 6.92%");
    // 85 fills %6.0f with four blanks before it. 15.8655 rounds to 15.87, five characters, so
    // %13.2f puts eight blanks before it, after the eight literal ones in the pattern.
    EXPECT_EQ(FormatPattern("  VC: %6.0f        %13.2f%%    ", {85, 15.8655L}, "."),
              "  VC:     85                15.87%    ");
}

TEST(FormatPattern, RejectsAPatternWithoutItsArgument)
{
    // Two placeholders with one value: the second finds no argument, so the call throws instead of
    // printing a partial line.
    EXPECT_THROW(FormatPattern("%3.2f and %3.2f", {1.0L}, "."), std::invalid_argument);
}

} // namespace
