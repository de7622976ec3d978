/*
 * Checks how score fields are captioned and validated against a battery's own ranges. Two table
 * tests start from the battery Trio builds: one renames its first Index and compares the caption,
 * the other passes typed texts and compares the failed field, the message and the scores. The last
 * test holds the result for the WAIS-III battery against that of ValidateScoreFields.
 */
#include "entry/BatteryScoreEntry.h"

#include "entry/ScoreEntry.h"

#include <gtest/gtest.h>

namespace {

Battery Trio()
{
    Battery trio;
    trio.name = "Trio";
    // The three ranges differ, so a score checked against a neighbour's range shows up: 50 lies
    // within Alpha's 40 to 160 but outside Gamma's 1 to 19. The limit 45.5 makes 45.4 fail by a
    // fraction.
    trio.indices = {{"Alpha", "AL", 40, 160}, {"Beta", "BE", 45.5, 155}, {"Gamma", "GA", 1, 19}};
    // Lower triangle without the diagonal: the first row belongs to the second Index and holds one
    // value, the next row holds two.
    trio.correlations = {{0.5}, {0.5, 0.5}};
    return trio;
}

// A field's caption says "Index" once, however the clinician typed the Index's name.
TEST(BatteryScoreEntry, CaptionSaysIndexOnce)
{
    const struct {
        const char* rule;
        std::string name;
        std::string caption;
    } rows[] = {
        {"a name without the word gets it", "Verbal Reasoning", "Verbal Reasoning Index score:"},
        {"a name that ends in it keeps it once", "Verbal Comprehension Index",
         "Verbal Comprehension Index score:"},
        {"in any case", "General Ability index", "General Ability index score:"},
        {"the word alone", "Index", "Index score:"},
        {"a longer word that ends so is not the word", "Reindex", "Reindex Index score:"},
        {"nor is the word inside the name", "Index of Speed", "Index of Speed Index score:"},
    };
    for (const auto& row : rows) {
        Battery battery = Trio();
        battery.indices[0].name = row.name;
        EXPECT_EQ(BatteryFieldCaption(battery, 0), row.caption) << row.rule;
    }
}

TEST(BatteryScoreEntry, ChecksEachIndexAgainstItsOwnRangeInOrder)
{
    const struct {
        const char* rule;
        std::vector<std::string> texts;
        int failedField;
        std::string message;
    } rows[] = {
        {"every score in its range passes", {"40", "155", "19"}, -1, ""},
        {"below its own lowest, named by its caption alone, the score as typed",
         {"100", "45.4", "10"},
         1,
         "INPUT ERROR\r(  Beta Index score:  45.4  )\rThe valid range is 45.5 to 155"},
        {"the WAIS-III's range means nothing to another battery",
         {"100", "100", "50"},
         2,
         "INPUT ERROR\r(  Gamma Index score:  50  )\rThe valid range is 1 to 19"},
        {"a field left empty, as the worksheet tells it",
         {"", "100", "10"},
         0,
         "INPUT ERROR\r\r(  Alpha Index score:  )\r\rData have not been entered in this field."},
    };
    for (const auto& row : rows) {
        const BatteryScoreValidation validation = ValidateBatteryScoreFields(Trio(), row.texts);
        EXPECT_EQ(validation.failedField, row.failedField) << row.rule;
        EXPECT_EQ(validation.message, row.message) << row.rule;
        // A failedField of -1 means that no field failed; the scores are compared just for that
        // case, and here they are the two limits of ranges and one more upper limit.
        if (row.failedField < 0) {
            EXPECT_EQ(validation.scores, (std::vector<double>{40, 155, 19})) << row.rule;
        }
    }
}

TEST(BatteryScoreEntry, TheWais3KeepsItsOwnMessages)
{
    // The expected message is taken from ValidateScoreFields instead of being spelled out, so the
    // two validators cannot drift apart unnoticed for these texts.
    const std::vector<std::string> texts = {"100", "100", "100", "53.5"};
    const BatteryScoreValidation validation = ValidateBatteryScoreFields(Wais3Battery(), texts);
    const ScoreValidation builtIn = ValidateScoreFields({"100", "100", "100", "53.5"});
    EXPECT_EQ(validation.failedField, builtIn.failedField);
    EXPECT_EQ(validation.message, builtIn.message);
}

} // namespace
