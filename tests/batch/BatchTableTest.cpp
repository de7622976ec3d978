#include "batch/BatchTable.h"

#include "batch/BatchCaseCheck.h"

#include <gtest/gtest.h>

namespace {

BatchTable TableOf(const std::string& csv)
{
    return ReadBatchTable(ParseCsvRecords(csv));
}

TEST(BatchTable, ColumnsAreFoundByNameInAnyOrderAndOthersCarriedAlong)
{
    const BatchTable table = TableOf("group,PS,wm,Id, VC ,age,po\n"
                                     "control,80,100,P1,110,34,95\n");
    EXPECT_EQ(table.extraNames, (std::vector<std::string>{"group", "age"}));
    ASSERT_EQ(table.cases.size(), 1u);
    const BatchCase& c = table.cases[0];
    EXPECT_EQ(c.id, "P1");
    EXPECT_EQ(c.scoreTexts, (std::array<std::string, 4>{"110", "95", "100", "80"}));
    EXPECT_EQ(c.extraFields, (std::vector<std::string>{"control", "34"}));
    EXPECT_FALSE(c.criterionText);
    EXPECT_FALSE(c.basisText);
}

TEST(BatchTable, CriterionAndBasisColumnsAreOptional)
{
    const BatchTable table = TableOf("id,VC,PO,WM,PS,basis,criterion\nP1,1,2,3,4,pairwise,\n");
    ASSERT_EQ(table.cases.size(), 1u);
    EXPECT_EQ(table.cases[0].basisText, "pairwise");
    EXPECT_EQ(table.cases[0].criterionText, "");
    EXPECT_TRUE(table.extraNames.empty());
}

TEST(BatchTable, FileThatIsNoTableOfCasesIsRefusedNamingTheLine)
{
    struct Row {
        const char* rule;
        std::string csv;
        int line;
        std::string message;
    };
    const Row rows[] = {
        {"no records at all", "\r\n", 1, "no header row: the file holds no records"},
        {"a required column missing", "id,VC,PO,WM\nP1,1,2,3\n", 1,
         "the header names no column PS (required: id, VC, PO, WM, PS)"},
        {"no id column", "VC,PO,WM,PS\n1,2,3,4\n", 1,
         "the header names no column id (required: id, VC, PO, WM, PS)"},
        {"a column named twice", "id,VC,PO,WM,PS,vc\n", 1, "the header names the column VC twice"},
        {"a record short of fields", "id,VC,PO,WM,PS\nP1,1,2,3,4\n\nP2,1,2,3\n", 4,
         "4 fields where the header has 5"},
        {"a record with a field too many", "id,VC,PO,WM,PS\nP1,1,2,3,4,5\n", 2,
         "6 fields where the header has 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        try {
            TableOf(row.csv);
            ADD_FAILURE() << "accepted";
        } catch (const CsvFileError& error) {
            EXPECT_EQ(error.line(), row.line);
            EXPECT_EQ(error.what(), row.message);
        }
    }
}

BatchCase CaseOf(std::array<std::string, 4> scores, std::optional<std::string> criterion = {},
                 std::optional<std::string> basis = {})
{
    BatchCase c;
    c.id = "P1";
    c.scoreTexts = std::move(scores);
    c.criterionText = std::move(criterion);
    c.basisText = std::move(basis);
    return c;
}

TEST(BatchCaseCheck, ScoresAreCheckedAsComputeChecksThem)
{
    struct Row {
        const char* rule;
        std::array<std::string, 4> scores;
        std::string error;
    };
    const Row rows[] = {
        {"blanks inside a score are ignored", {" 110", "9 5", "100.0", "80"}, ""},
        {"a score out of range, line breaks shown as slashes",
         {"110", "95", "100", "53.5"},
         "INPUT ERROR / (  Processing Speed Index score:  53.500  ) / The valid range for "
         "WAIS-III Processing Speed Index scores is 54 to 150  "},
        {"an empty cell, each carriage return one slash",
         {"", "95", "100", "80"},
         "INPUT ERROR /  / (  Verbal Comprehension Index score:  ) /  / Data have not been "
         "entered in this field."},
        {"a decimal comma is not a number",
         {"110", "95,5", "100", "80"},
         "INPUT ERROR / (  Perceptual Organization Index score:  95,5  ) /  / Enter numeric "
         "data only."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        EXPECT_EQ(CheckBatchCase(CaseOf(row.scores), {}).error, row.error);
    }
}

TEST(BatchCaseCheck, CriterionAndBasisCellsOverrideTheDefaults)
{
    struct Row {
        const char* rule;
        std::optional<std::string> criterion;
        std::optional<std::string> basis;
        int expectedCriterion;
        DeviationBasis expectedBasis;
    };
    const BatchDefaults defaults{AbnormalityCriterion(2), DeviationBasis::PairwiseComparisons};
    const Row rows[] = {
        {"no such columns: the defaults", {}, {}, 2, DeviationBasis::PairwiseComparisons},
        {"empty cells: the defaults", "", "", 2, DeviationBasis::PairwiseComparisons},
        {"criterion and basis by name", "6", "mean", 6, DeviationBasis::ComparisonToMean},
        {"basis by the worksheet's item index", "0", "1", 0, DeviationBasis::ComparisonToMean},
        {"basis 0 is pairwise", {}, "0", 2, DeviationBasis::PairwiseComparisons},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        const CheckedCase checked =
            CheckBatchCase(CaseOf({"110", "95", "100", "80"}, row.criterion, row.basis), defaults);
        ASSERT_TRUE(checked.passed()) << checked.error;
        EXPECT_EQ(checked.input.criterion.itemIndex(), row.expectedCriterion);
        EXPECT_EQ(checked.input.basis, row.expectedBasis);
        EXPECT_EQ(checked.result.lowCutoff, CriterionTable[row.expectedCriterion].lowCutoff);
    }
}

TEST(BatchCaseCheck, BadCriterionOrBasisIsTheRowsError)
{
    struct Row {
        const char* rule;
        std::optional<std::string> criterion;
        std::optional<std::string> basis;
        std::string error;
    };
    const Row rows[] = {
        {"criterion beyond 6", "7", {}, "criterion \"7\" is not one of 0, 1, 2, 3, 4, 5 and 6"},
        {"criterion with decimals",
         "4.0",
         {},
         "criterion \"4.0\" is not one of 0, 1, 2, 3, 4, 5 and 6"},
        {"criterion as a percentage",
         "5%",
         {},
         "criterion \"5%\" is not one of 0, 1, 2, 3, 4, 5 and 6"},
        {"negative criterion", "-1", {}, "criterion \"-1\" is not one of 0, 1, 2, 3, 4, 5 and 6"},
        {"unknown basis", {}, "median", "basis \"median\" is not one of pairwise, mean, 0 and 1"},
        {"basis 2", {}, "2", "basis \"2\" is not one of pairwise, mean, 0 and 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        EXPECT_EQ(
            CheckBatchCase(CaseOf({"110", "95", "100", "80"}, row.criterion, row.basis), {}).error,
            row.error);
    }
}

TEST(BatchCaseCheck, IdBecomesTheNotesOfTheReport)
{
    BatchCase c = CaseOf({"110", "95", "100", "80"});
    c.id = "P1\r\nsecond visit";
    EXPECT_EQ(CheckBatchCase(c, {}).input.notes, (std::vector<std::string>{"P1", "second visit"}));
    c.id = "";
    EXPECT_TRUE(CheckBatchCase(c, {}).input.notes.empty());
}

} // namespace
