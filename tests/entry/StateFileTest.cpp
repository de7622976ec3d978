/*
 * Checks the text form in which four scores are stored and how it is read back. StateFileContent
 * joins the field texts into one line, and ReadStateFileContent splits such bytes at white space
 * and returns the texts with an optional error code. The table of RestoreCase rows covers files
 * written by the program as well as edited, short and damaged ones.
 */
#include "entry/StateFile.h"

#include "files/IoError.h"
#include "support/NamedByRule.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(StateFileContent, WritesEachFieldAndABlankWithoutLineEnds)
{
    const std::string content = StateFileContent({"95", "102.5", "87", "110"});
    // Each score is followed by one blank, 3 + 6 + 3 + 4 = 16 characters, and four more blanks
    // bring the size to 20.
    EXPECT_EQ(content, "95 102.5 87 110     ");
    EXPECT_EQ(content.size(), 20u);
}

// A blank pasted into a score would split it in two when the file is read back.
TEST(StateFileContent, LeavesOutBlanksInsideAScore)
{
    EXPECT_EQ(StateFileContent({"1 00", " 95", "87 ", "1 1 0"}), "100 95 87 110     ");
}

// Without an error `fields` has four texts, with "0" for each number the file lacks. With an error
// it has just the numbers read before the faulty one, so "95 102.5 abc 110" leaves two.
struct RestoreCase {
    const char* rule;
    std::string bytes;
    Texts fields;
    bool invalid;
};

class RestoreRules : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RestoreRules, RestoreTheStoredScores)
{
    const RestoreCase& c = GetParam();
    const RestoredScores restored = ReadStateFileContent(c.bytes);
    EXPECT_EQ(restored.fieldTexts, c.fields) << c.rule;
    EXPECT_EQ(restored.errorCode.has_value(), c.invalid) << c.rule;
    if (c.invalid) {
        EXPECT_EQ(*restored.errorCode, IoError::InvalidNumericInput) << c.rule;
    }
}

// Reading ends after the fourth number, so the later "abc" is no error. Numbers are written back
// with six significant digits, which rounds 99.99999 up to 100. In "95,5" the whole word is
// refused, and the 95 is not kept.
INSTANTIATE_TEST_SUITE_P(
    Table, RestoreRules,
    ::testing::Values(
        RestoreCase{
            "the program's own file", "95 102.5 87 110     ", {"95", "102.5", "87", "110"}, false},
        RestoreCase{"leading zeros and a trailing point go",
                    "095 95. 102.50 110",
                    {"95", "95", "102.5", "110"},
                    false},
        RestoreCase{
            "one number per line", "95\r\n102.5\n87\n110\n", {"95", "102.5", "87", "110"}, false},
        RestoreCase{"tabs separate too", "95\t102.5\t87\t110", {"95", "102.5", "87", "110"}, false},
        RestoreCase{"a single number", "100", {"100", "0", "0", "0"}, false},
        RestoreCase{"an empty file", "", {"0", "0", "0", "0"}, false},
        RestoreCase{"more numbers are ignored", "1 2 3 4 5 6 abc", {"1", "2", "3", "4"}, false},
        RestoreCase{"exponent form", "1e2 +95 -5E-1 1.5e+1", {"100", "95", "-0.5", "15"}, false},
        RestoreCase{
            "six significant digits", "100.1234567 99.99999", {"100.123", "100", "0", "0"}, false},
        RestoreCase{"a word stops the reading", "95 102.5 abc 110", {"95", "102.5"}, true},
        RestoreCase{"a comma is not a number", "95,5 100", {}, true},
        RestoreCase{"a lone point is not a number", ". 100", {}, true},
        RestoreCase{"binary garbage", std::string("\xff\xfe\x01\x80z", 5), {}, true},
        RestoreCase{"a number too large to hold", "1e999", {}, true}),
    NamedByRule());

TEST(ReadStateFileContent, ReadsAHugeFileOfDigitsWithoutHanging)
{
    // One unbroken number of 10,485,760 digits, where a double ends at 309.
    const std::string digits(10 * 1024 * 1024, '7');
    const RestoredScores restored = ReadStateFileContent(digits);
    // A number past the range of a double cannot be held.
    EXPECT_TRUE(restored.errorCode.has_value());
    // The number is the first in the file, so no earlier score is there to be returned.
    EXPECT_TRUE(restored.fieldTexts.empty());
}

} // namespace
