/*
 * Covers the way from CSV text to a checked case. BatchCaseReader reads the header when it is
 * constructed, finds the columns by name and then hands out one BatchCase per record, still as
 * text; CheckBatchCase later turns those texts into numbers and settings. The split shows in the
 * errors: a file that is no proper table raises CsvFileError with a line, while a bad cell becomes
 * the error text of its own case and leaves the other cases alone.
 */
#include "batch/BatchTable.h"

#include "TextSource.h"

#include "batch/BatchCaseCheck.h"

#include <gtest/gtest.h>

namespace {

struct BatchTable {
    std::vector<std::string> extraNames;
    std::vector<BatchCase> cases;
};

// Reads the file to its end and collects the cases, which the reader itself gives out one at a
// time until next() returns nothing. A CsvFileError from the header or from a later record passes
// through to the caller.
BatchTable TableOf(const std::string& csv, TextEncoding encoding = TextEncoding::Utf8)
{
    BatchCaseReader reader(SourceOf(csv), encoding);
    BatchTable table{reader.extraNames(), {}};
    while (std::optional<BatchCase> batchCase = reader.next())
        table.cases.push_back(std::move(*batchCase));
    return table;
}

TEST(BatchTable, ColumnsAreFoundByNameInAnyOrderAndOthersCarriedAlong)
{
    // Names match whatever their case and surrounding blanks, as "wm" and " VC " show. Scores come
    // out in the order VC, PO, WM, PS, while the other columns keep the order of the file.
    const BatchTable table = TableOf("group,PS,wm,Id, VC ,age,po\n"
                                     "control,80,100,P1,110,34,95\n");
    EXPECT_EQ(table.extraNames, (std::vector<std::string>{"group", "age"}));
    ASSERT_EQ(table.cases.size(), 1u);
    const BatchCase& c = table.cases[0];
    EXPECT_EQ(c.id, "P1");
    EXPECT_EQ(c.scoreTexts, (std::vector<std::string>{"110", "95", "100", "80"}));
    EXPECT_EQ(c.extraFields, (std::vector<std::string>{"control", "34"}));
    // Without such a column the text is absent, which differs from the empty text of an empty
    // cell.
    EXPECT_FALSE(c.criterionText);
    EXPECT_FALSE(c.basisText);
}

TEST(BatchTable, CriterionAndBasisColumnsAreOptional)
{
    // Scores of 1 to 4 pass here because the reader does not judge ranges; that is left to
    // CheckBatchCase.
    const BatchTable table = TableOf("id,VC,PO,WM,PS,basis,criterion\nP1,1,2,3,4,pairwise,\n");
    ASSERT_EQ(table.cases.size(), 1u);
    EXPECT_EQ(table.cases[0].basisText, "pairwise");
    EXPECT_EQ(table.cases[0].criterionText, "");
    EXPECT_TRUE(table.extraNames.empty());
}

// Where the decimal mark is a comma, spreadsheets separate fields by semicolons.
TEST(BatchTable, SemicolonHeaderMakesCommasInScoresDecimalMarks)
{
    struct Row {
        const char* rule;
        std::string csv;
        std::vector<std::string> scores;
        std::vector<std::string> extra;
    };
    // The header alone decides the separator, and quoted text has no say in it. In a semicolon
    // file 102,5 becomes 102.5 in a score column, but the note "1,5 h" stays as written. In a
    // comma file a quoted "95,5" is passed on unchanged, and CheckBatchCase then refuses it as not
    // numeric.
    const Row rows[] = {
        {"semicolons and decimal commas",
         "id;VC;PO;WM;PS;note\np1;102,5;87;91;86,5;1,5 h\n",
         {"102.5", "87", "91", "86.5"},
         {"1,5 h"}},
        {"a semicolon in quotes makes no separator",
         "\"id;x\",id,VC,PO,WM,PS\na,b,1,2,3,4\n",
         {"1", "2", "3", "4"},
         {"a"}},
        {"one comma outside quotes keeps commas", "id;VC;PO;WM;PS,x\n\"p1;1\",2\n", {}, {}},
        {"a comma inside quotes does not",
         "\"i,d\";id;VC;PO;WM;PS\nx;p1;110;95,0;100;80\n",
         {"110", "95.0", "100", "80"},
         {"x"}},
        {"in a comma file a comma in quotes stays",
         "id,VC,PO,WM,PS\np1,110,\"95,5\",100,80\n",
         {"110", "95,5", "100", "80"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        // Empty scores mark a header that must be refused: its one unquoted comma makes commas the
        // separator, so the id and score names run together into one column.
        if (row.scores.empty()) {
            EXPECT_THROW(TableOf(row.csv), CsvFileError) << "two columns, id;VC;PO;WM;PS and x";
            continue;
        }
        const BatchTable table = TableOf(row.csv);
        ASSERT_EQ(table.cases.size(), 1u);
        EXPECT_EQ(table.cases[0].scoreTexts, row.scores);
        EXPECT_EQ(table.cases[0].extraFields, row.extra);
    }
}

TEST(BatchTable, TextIsGivenInUtf8WhicheverEncodingItIsReadIn)
{
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells
    // the two encodings apart. The line break inside the quoted field must survive the conversion.
    const std::string latin = "id,VC,PO,WM,PS,note\r\n"
                              "M\xFCller,110,95,100,80,\"5 \x80\r\n\xC6r\xF8\"\r\n";
    const BatchTable table = TableOf(latin, TextEncoding::Windows1252);
    ASSERT_EQ(table.cases.size(), 1u);
    EXPECT_EQ(table.cases[0].id, "Müller");
    EXPECT_EQ(table.cases[0].extraFields, std::vector<std::string>{"5 €\r\nÆrø"});

    const std::string utf8 = "id,VC,PO,WM,PS\nZürich,110,95,100,80\n";
    EXPECT_EQ(TableOf(utf8, TextEncoding::Utf8).cases[0].id, "Zürich");
}

TEST(BatchTable, FirstByteThatIsNotUtf8IsFoundOnItsLine)
{
    struct Row {
        const char* rule;
        std::string csv;
        std::optional<int> line;
    };
    const Row rows[] = {
        {"all UTF-8", "id,VC,PO,WM,PS\nZürich,1,2,3,4\n", std::nullopt},
        {"a Windows-1252 byte in the third line", "id,VC,PO,WM,PS\na,1,2,3,4\nM\xFCller,1,2,3,4\n",
         3},
        {"inside a quoted field, after its line ends",
         "id,VC,PO,WM,PS\n\"a\r\nb\rc\xE9\",1,2,3,4\n", 4},
        {"a character cut short at the end of a field", "id,VC,PO,WM,PS\n\xC3,1,2,3,4\n", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        BatchCaseReader reader(SourceOf(row.csv), TextEncoding::Utf8);
        // The reader has to run to the end first, since it learns of a bad byte only as it reads.
        // Such a byte does not stop the reading.
        while (reader.next()) {
        }
        EXPECT_EQ(reader.firstNonUtf8Line(), row.line);
    }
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
        {"a column named as a column of the results", "\nid,VC,PO,WM,PS,caseMean\n", 2,
         "the header names the column caseMean, which is also a column of the results; "
         "rename it"},
        {"the same, in other letters and with blanks", "id,VC,PO,WM,PS, Error \n", 1,
         "the header names the column  Error , which is also a column of the results; "
         "rename it"},
        {"a record short of fields", "id,VC,PO,WM,PS\nP1,1,2,3,4\n\nP2,1,2,3\n", 4,
         "4 fields where the header has 5"},
        {"a record with a field too many", "id,VC,PO,WM,PS\nP1,1,2,3,4,5\n", 2,
         "6 fields where the header has 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        try {
            TableOf(row.csv);
            // Reached when nothing was thrown; without it a wrongly accepted file would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const CsvFileError& error) {
            EXPECT_EQ(error.line(), row.line);
            EXPECT_EQ(error.what(), row.message);
        }
    }
}

// Leaving out criterion or basis stands for a file without that column; passing "" stands for an
// empty cell.
BatchCase CaseOf(std::vector<std::string> scores, std::optional<std::string> criterion = {},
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
        std::vector<std::string> scores;
        std::string error;
    };
    // An empty error means that the case passes. Blanks are dropped even between digits, so "9 5"
    // is 95. The refused 53.5 is just under the Processing Speed minimum of 54 and is quoted with
    // three decimals.
    const Row rows[] = {
        {"blanks inside a score are ignored", {" 110", "9 5", "100.0", "80"}, ""},
        {"a score out of range, on one line",
         {"110", "95", "100", "53.5"},
         "INPUT ERROR (Processing Speed Index score: 53.500) The valid range for "
         "WAIS-III Processing Speed Index scores is 54 to 150"},
        {"an empty cell, without the box's empty lines",
         {"", "95", "100", "80"},
         "INPUT ERROR (Verbal Comprehension Index score:) Data have not been entered in this "
         "field."},
        {"a decimal comma is not a number",
         {"110", "95,5", "100", "80"},
         "INPUT ERROR (Perceptual Organization Index score: 95,5) Enter numeric data only."},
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
    // Chosen to differ from the built-in criterion 4 and comparison to the mean, so that a row
    // falling back on the wrong defaults is noticed.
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
        // A failed case has no meaningful input or result, so the test stops here instead of
        // comparing them.
        ASSERT_TRUE(checked.passed()) << checked.error;
        EXPECT_EQ(checked.input.criterion.itemIndex(), row.expectedCriterion);
        EXPECT_EQ(checked.input.basis, row.expectedBasis);
        // Shows that the criterion reached the analysis and was not merely stored with the input.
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
    // A criterion has to be written as one of the item indexes: "4.0" is refused although it
    // equals 4, and "5%" is not translated to the index 4. The message quotes the cell as it
    // stands.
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
    // A line break in the id starts a new line of notes, and an empty id gives no notes at all
    // rather than one empty line.
    c.id = "P1\r\nsecond visit";
    EXPECT_EQ(CheckBatchCase(c, {}).input.notes, (std::vector<std::string>{"P1", "second visit"}));
    c.id = "";
    EXPECT_TRUE(CheckBatchCase(c, {}).input.notes.empty());
}

} // namespace
