/*
 * Follows a score from the typed key to the validated set: a filter for single keys, the reading
 * of one field's text into a number, the range check on that number, and the validation that
 * applies both to four fields and stops at the first failure. Reading and range checks run as
 * tables of named cases. Messages are compared literally, with their carriage returns and trailing
 * blanks, so a change in spacing fails as surely as a change in wording.
 */
#include "entry/ScoreEntry.h"

#include "support/NamedByRule.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

const std::string VcCaption = "Verbal Comprehension Index score:";

// The value is compared only when inputError is false; rows that expect an error carry 0 as a
// filler.
struct ReadCase {
    const char* rule;
    const char* text;
    bool inputError;
    double value;
};

class ReadScoreFieldRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadScoreFieldRules, ReadsTheNumberOrFlagsTheEntry)
{
    const ReadCase& c = GetParam();
    const ScoreReading reading = ReadScoreField(c.text, VcCaption);
    EXPECT_EQ(reading.inputError, c.inputError) << c.rule;
    if (!c.inputError) {
        EXPECT_EQ(reading.value, c.value) << c.rule;
    }
}

// A skipped blank still takes up a position, so "-75" reads as -75 while " -75" is an error: the
// minus is no longer the first character. Text that has characters but no digits, such as "." or
// "-", reads as zero and is not treated as an empty field.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadScoreFieldRules,
    ::testing::Values(ReadCase{"a whole number", "100", false, 100.0},
                      ReadCase{"blanks between digits are skipped", "1 0 0", false, 100.0},
                      ReadCase{"a leading minus gives a negative value", "-75", false, -75.0},
                      ReadCase{"a minus after a blank is not numeric", " -75", true, 0},
                      ReadCase{"a minus between digits is not numeric", "7-5", true, 0},
                      ReadCase{"a second point is not numeric", "1.2.3", true, 0},
                      ReadCase{"only a point reads as zero", ".", false, 0.0},
                      ReadCase{"only blanks read as zero", "   ", false, 0.0},
                      ReadCase{"a lone minus reads as zero", "-", false, 0.0},
                      ReadCase{"a plus sign is not numeric", "+90", true, 0},
                      ReadCase{"a comma is not numeric", "90,5", true, 0},
                      ReadCase{"an exponent is not numeric", "1e2", true, 0},
                      ReadCase{"non-ASCII text is not numeric", "9\xC3\xA9", true, 0},
                      ReadCase{"a control character is not numeric", "9\t5", true, 0}),
    NamedByRule());

TEST(ReadScoreField, AccumulatesFractionDigitsAtTheirExactPlaceValue)
{
    // value + d / 10^k, digit by digit: not the same double as a library conversion.
    const double expected = ((((1.0 * 10 + 0) * 10 + 2) + 5 / 10.0) + 2 / 100.0) + 5 / 1000.0;
    // The whole part grows as 1, 10, 102; then 5/10, 2/100 and 5/1000 are added one at a time.
    // Each addition rounds, so regrouping the steps could change the last bit and fail this exact
    // comparison.
    EXPECT_EQ(ReadScoreField("102.525", VcCaption).value, expected);
    // The 1 is the twentieth fraction digit. Its divisor, 10^20, is too large for a 64-bit
    // integer, so the power has to be held as a floating-point number.
    EXPECT_EQ(ReadScoreField("100.00000000000000000001", VcCaption).value,
              100.0 + 1 / IntPower(10, 20));
}

TEST(ReadScoreField, ReadsAPastedFieldOfThousandsOfFractionDigits)
{
    // Each digit's power of ten used to be multiplied out in full, so such a paste took
    // seconds; past the largest double the power is infinite and the digit adds nothing.
    EXPECT_EQ(IntPower(10, 400), std::numeric_limits<double>::infinity());
    // The 7 is fraction digit 200001; dividing it by an infinite power gives 0, which leaves
    // exactly 100.
    const std::string pasted = "100." + std::string(200000, '0') + "7";
    const ScoreReading reading = ReadScoreField(pasted, VcCaption);
    EXPECT_FALSE(reading.inputError);
    EXPECT_EQ(reading.value, 100.0);
}

TEST(ReadScoreField, MessagesNameTheFieldAndEchoTheText)
{
    // Both messages have an empty line before the last sentence, but only the one for an empty
    // field has another after the heading.
    EXPECT_EQ(ReadScoreField("", VcCaption).message,
              "INPUT ERROR\r\r(  Verbal Comprehension Index score:  )\r\r"
              "Data have not been entered in this field.");
    EXPECT_EQ(ReadScoreField("1.2.3", "Perceptual Organization Index score:").message,
              "INPUT ERROR\r(  Perceptual Organization Index score:  1.2.3  )\r\r"
              "Enter numeric data only.");
}

struct RangeCase {
    const char* rule;
    int field;
    double value;
    bool passed;
};

class RangeChecks : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeChecks, BoundsAreInclusive)
{
    const RangeCase& c = GetParam();
    // Fields 0 to 2 share the limits 50 to 150, while field 3 has its own minimum of 54. A value
    // of 53.5 would therefore pass in field 0 and fails in field 3.
    const RangeCheck check = c.field < 3
                                 ? CheckIndexRange(ScoreFieldCaption(c.field), c.value)
                                 : CheckProcessingSpeedRange(ScoreFieldCaption(c.field), c.value);
    EXPECT_EQ(check.passed, c.passed) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Table, RangeChecks,
                         ::testing::Values(RangeCase{"50 is the lowest Index score", 0, 50, true},
                                           RangeCase{"150 is the highest", 2, 150, true},
                                           RangeCase{"49.5 is too low", 1, 49.5, false},
                                           RangeCase{"150.5 is too high", 0, 150.5, false},
                                           RangeCase{"54 is the lowest PS score", 3, 54, true},
                                           RangeCase{"53.5 is too low for PS", 3, 53.5, false},
                                           RangeCase{"PS may be 150", 3, 150, true}),
                         NamedByRule());

TEST(RangeChecks, MessagesShowTheValueWithThreeDecimals)
{
    // This message ends with one blank and the Processing Speed message with two; both endings are
    // part of the expected text.
    EXPECT_EQ(CheckIndexRange("Working Memory Index score:", 49).message,
              "INPUT ERROR\r(  Working Memory Index score:  49.000  )\r"
              "The valid range for WAIS-III Index scores is 50 to 150 ");
    EXPECT_EQ(CheckProcessingSpeedRange("Processing Speed Index score:", 53.5).message,
              "INPUT ERROR\r(  Processing Speed Index score:  53.500  )\r"
              "The valid range for WAIS-III Processing Speed Index scores is 54 to 150  ");
}

TEST(ValidateScoreFields, StopsAtTheFirstFailingFieldInOrder)
{
    // The last score, 20, is out of range as well, so a result of 0 shows that checking ended at
    // the empty field.
    const ScoreValidation emptyFirst = ValidateScoreFields({"", "100", "100", "20"});
    EXPECT_EQ(emptyFirst.failedField, 0);
    EXPECT_NE(emptyFirst.message.find("Data have not been entered"), std::string::npos);

    const ScoreValidation lowPs = ValidateScoreFields({"100", "100", "100", "53.5"});
    EXPECT_EQ(lowPs.failedField, 3);

    // Blanks read as zero without an input error, so this field fails only in the range check, and
    // its message shows 0.000 instead of the text for an empty field.
    const ScoreValidation blankOnly = ValidateScoreFields({"100", "   ", "100", "100"});
    EXPECT_EQ(blankOnly.failedField, 1);
    EXPECT_NE(blankOnly.message.find("  0.000  )"), std::string::npos);

    const ScoreValidation ok = ValidateScoreFields({"110", "95", "100", "80.5"});
    EXPECT_TRUE(ok.passed());
    EXPECT_EQ(ok.scores, (std::array<double, 4>{110, 95, 100, 80.5}));
}

TEST(NumericKeyFilter, AcceptsOnlyWhatCanFormANumber)
{
    // The filter sees one key without its position, so it lets through a minus that would make
    // "7-5"; ReadScoreField still has to reject the whole text.
    for (char32_t key : {U'0', U'9', U'-', U'.', char32_t(8), char32_t(9), char32_t(13)})
        EXPECT_TRUE(NumericKeyFilter(key)) << static_cast<int>(key);
    // A blank is refused as a key although ReadScoreField skips blanks in a text. Codes 3 and 22
    // show that control codes are not accepted as a group.
    for (char32_t key : {U'a', U' ', U',', U'+', U'e', char32_t(3), char32_t(22), U'\u00e9'})
        EXPECT_FALSE(NumericKeyFilter(key)) << static_cast<int>(key);
}

} // namespace
