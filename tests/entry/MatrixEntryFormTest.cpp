/*
 * Checks the path from typed texts to a battery and back, without opening a form. ReadEntryNumber,
 * ProposedBatteryFileName and IndexCountOf are tested on single texts. MatrixEntryTextsOf turns a
 * battery into texts, and ReadMatrixEntry turns texts into either a battery or a message with the
 * field at fault. The fault tests start from the WAIS-III's texts, spoil one or more of them and
 * compare the field reported.
 */
#include "entry/MatrixEntryForm.h"

#include "battery/BatteryFile.h"
#include "support/NamedByRule.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// An empty `value` stands for a text that is no number, which keeps a refused text apart from a
// typed zero.
struct NumberCase {
    const char* rule;
    std::string typed;
    std::optional<double> value;
};

class EntryNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(EntryNumbers, ReadAsAManualPrintsThem)
{
    EXPECT_EQ(ReadEntryNumber(GetParam().typed), GetParam().value);
}

// The comma is read as a point before the number is judged, so "1,000.5" becomes "1.000.5" and is
// refused rather than taken as a thousand. "1e400" is well formed but lies beyond a double's limit
// of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryNumbers,
    ::testing::Values(
        NumberCase{"a decimal with a point", "0.62", 0.62},
        NumberCase{"a decimal comma reads as the point", "0,62", 0.62},
        NumberCase{"blanks and a no-break space around it are ignored", "\xC2\xA0 0.7 \t", 0.7},
        NumberCase{"a sign and an exponent", "+6.5e1", 65.0},
        NumberCase{"a point without digits after it", "150.", 150.0},
        NumberCase{"a letter makes it no number", "0.6x", std::nullopt},
        NumberCase{"a blank inside makes it no number", "0. 6", std::nullopt},
        NumberCase{"a comma beside a point makes two points", "1,000.5", std::nullopt},
        NumberCase{"blanks alone are no number", "   ", std::nullopt},
        NumberCase{"past the largest double is no number", "1e400", std::nullopt}),
    NamedByRule());

struct FileNameCase {
    const char* rule;
    std::string batteryName;
    std::string fileName;
};

class ProposedFileNames : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(ProposedFileNames, KeepWhatAFileNameMayHold)
{
    EXPECT_EQ(ProposedBatteryFileName(GetParam().batteryName), GetParam().fileName);
}

// Signs are replaced one for one, without merging: in "*(e)." the star and the bracket give two
// underscores before the e, the closing bracket and the point two after it. A dash of three UTF-8
// bytes still gives a single underscore. Some literals are split because a hex escape takes in
// each hex digit that follows, so "\x89" would otherwise swallow the c of "chelle".
INSTANTIATE_TEST_SUITE_P(
    Table, ProposedFileNames,
    ::testing::Values(
        FileNameCase{"letters, digits, blanks, hyphens and underscores stay",
                     " Five-Index test_battery 2 ", "Five-Index test_battery 2.brelvox.toml"},
        FileNameCase{"signs a file system may refuse become underscores", "a/b\\c:d*(e).",
                     "a_b_c_d__e__.brelvox.toml"},
        FileNameCase{"letters of other scripts stay",
                     "\xC3\x89"
                     "chelle \xCE\xB1\xCE\xB2",
                     "\xC3\x89"
                     "chelle \xCE\xB1\xCE\xB2.brelvox.toml"},
        FileNameCase{"a dash or a sign beyond ASCII becomes one underscore",
                     "A \xE2\x80\x93 B\xC2\xA9", "A _ B_.brelvox.toml"},
        FileNameCase{"a byte that begins no character becomes an underscore",
                     "A\xFF"
                     "B",
                     "A_B.brelvox.toml"},
        FileNameCase{"no name at all proposes battery", " \t", "battery.brelvox.toml"}),
    NamedByRule());

TEST(MatrixEntryForm, TheIndexCountStaysWithinTheBatteryLimits)
{
    // A fraction is cut off, not rounded, so "3.7" gives 3. Numbers outside the limits move to the
    // nearer one, and a text that is no number counts as the minimum.
    const struct {
        const char* typed;
        int count;
    } rows[] = {{"5", 5},
                {"3.7", 3},
                {"12", MaxBatteryIndices},
                {"1", MinBatteryIndices},
                {"", MinBatteryIndices},
                {"x", MinBatteryIndices}};
    for (const auto& row : rows)
        EXPECT_EQ(IndexCountOf(row.typed), row.count) << row.typed;
}

TEST(MatrixEntryForm, ABatteryReadsBackFromTheTextsItOpensWith)
{
    Battery five = ReadBatteryFile(BRELVOX_BATTERY_DIR "/five_indices.brelvox.toml");
    // More digits than a manual prints, as a file may hold.
    five.correlations[0][0] = 0.612345678;
    five.indices[4].lowest = 45.25;
    // The battery goes to texts, to the flat list of field texts, back to texts and then to a
    // battery. The WAIS-III is passed as the starting battery, so a value lost on the way would be
    // likely to show as a difference from `five`. Comparing the file texts covers what a saved
    // file would hold.
    const MatrixEntryReading reading = ReadMatrixEntry(
        Wais3Battery(), MatrixEntryTextsOfFields(MatrixEntryFieldTexts(MatrixEntryTextsOf(five))));
    ASSERT_TRUE(reading.battery) << reading.message;
    EXPECT_EQ(BatteryFileText(*reading.battery), BatteryFileText(five));
}

// The first number that cannot be read in the Tab key's order is told, its field named
// by the Indices' abbreviations as typed, or their rows' captions while they have none.
TEST(MatrixEntryForm, TheFirstUnreadableNumberIsNamedInTabOrder)
{
    MatrixEntryTexts texts = MatrixEntryTextsOf(Wais3Battery());
    // The rows of correlations begin with the second Index, so row 2 here is reported as row 3 of
    // the matrix, the fourth Index; the column needs no shift.
    texts.correlations[2][1] = "y";
    // Blanks count as no abbreviation, so the message falls back to "Index 2" for this one while
    // the other Index is still called PS.
    texts.indices[1].abbreviation = "  ";
    MatrixEntryReading reading = ReadMatrixEntry(Wais3Battery(), texts);
    ASSERT_TRUE(reading.atFault);
    EXPECT_EQ(reading.atFault->kind, MatrixEntryField::Kind::Cell);
    EXPECT_EQ(reading.atFault->row, 3);
    EXPECT_EQ(reading.atFault->column, 1);
    EXPECT_EQ(reading.message,
              "INPUT ERROR\r(  Correlation of PS with Index 2  y  )\r\rEnter numeric data only.");

    // The unreadable correlation is still in the texts. The Index rows come before the cells in
    // Tab order, so this blank score is now the one reported.
    texts.indices[2].highest = " ";
    reading = ReadMatrixEntry(Wais3Battery(), texts);
    ASSERT_TRUE(reading.atFault);
    EXPECT_EQ(reading.atFault->kind, MatrixEntryField::Kind::IndexPart);
    EXPECT_EQ(reading.atFault->part, IndexPart::Highest);
    EXPECT_EQ(reading.message, "INPUT ERROR\r\r(  Index 3 highest score    )\r\rData have not "
                               "been entered in this field.");
    EXPECT_FALSE(reading.battery);
}

// A battery that reads but fails its check: the warning names the problem, and the field
// it lies in takes the cursor, a cell of the correlations, a part of an Index's row, or the
// battery's name or source.
TEST(MatrixEntryForm, ACheckedProblemNamesItsField)
{
    using Kind = MatrixEntryField::Kind;
    const struct {
        const char* rule;
        std::function<void(MatrixEntryTexts&)> change;
        std::optional<MatrixEntryField> field;
    } rows[] = {
        {"a correlation out of its bounds: its cell",
         [](MatrixEntryTexts& texts) { texts.correlations[1][1] = "1.5"; },
         MatrixEntryField{Kind::Cell, 2, 1}},
        {"an Index without a name: its name",
         [](MatrixEntryTexts& texts) { texts.indices[2].name = " "; },
         MatrixEntryField{Kind::IndexPart, 2, 0, IndexPart::Name}},
        {"an abbreviation another Index has: the later one",
         [](MatrixEntryTexts& texts) { texts.indices[3].abbreviation = "vc"; },
         MatrixEntryField{Kind::IndexPart, 3, 0, IndexPart::Abbreviation}},
        {"a highest score below the lowest: the highest",
         [](MatrixEntryTexts& texts) { texts.indices[1].highest = "40"; },
         MatrixEntryField{Kind::IndexPart, 1, 0, IndexPart::Highest}},
        {"correlations that do not fit together: the first cell of the row to check",
         [](MatrixEntryTexts& texts) {
             // The first three Indices already contradict each other: two correlate 0.9 with the
             // first yet -0.9 with one another. Their determinant is 1 + 2(0.9)(0.9)(-0.9) -
             // 3(0.81) = -2.888, and a correlation matrix cannot have a negative one. The fault is
             // therefore placed in the third Index's row, at its first cell.
             texts.correlations = {{"0.9"}, {"0.9", "-0.9"}, {"0.5", "0.5", "0.5"}};
         },
         MatrixEntryField{Kind::Cell, 2, 0}},
        {"a battery without a name: its name",
         [](MatrixEntryTexts& texts) { texts.batteryName = ""; },
         MatrixEntryField{Kind::BatteryName}},
        {"a source with a control character: the source",
         [](MatrixEntryTexts& texts) { texts.source = "Manual\x1b[31m"; },
         MatrixEntryField{Kind::Source}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        // Fresh texts for each row keep one row's change from causing the fault expected in the
        // next.
        MatrixEntryTexts texts = MatrixEntryTextsOf(Wais3Battery());
        row.change(texts);
        const MatrixEntryReading reading = ReadMatrixEntry(Wais3Battery(), texts);
        EXPECT_FALSE(reading.battery);
        EXPECT_FALSE(reading.message.empty());
        ASSERT_EQ(reading.atFault.has_value(), row.field.has_value()) << reading.message;
        // The four members are compared whatever the kind, so those the table leaves out must hold
        // their defaults in the reported field too.
        if (row.field) {
            EXPECT_EQ(reading.atFault->kind, row.field->kind) << reading.message;
            EXPECT_EQ(reading.atFault->row, row.field->row) << reading.message;
            EXPECT_EQ(reading.atFault->column, row.field->column) << reading.message;
            EXPECT_EQ(reading.atFault->part, row.field->part) << reading.message;
        }
    }
}

} // namespace
