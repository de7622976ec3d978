/*
 * Pins down the exact text that numbers and fields take in a CSV record, then parses written
 * records to show that their fields come back unchanged. CsvNumber gives the expected text of a
 * number, and AppendCsvNumber must write what AppendCsvField makes of that text, so the two ways
 * into a record agree. Field cases go through AppendCsvRecord, and ParseCsvRecords closes the
 * round trip.
 */
#include "batch/CsvWriting.h"

#include "batch/CsvRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvWriting, NumbersAreShortestWithAFullStop)
{
    struct Row {
        double value;
        const char* text;
    };
    // 100.0 / 3 needs 17 digits to read back as the same double, while 0.1 needs one.
    const Row rows[] = {
        {110.0, "110"},
        {96.25, "96.25"},
        {-16.25, "-16.25"},
        {0.1, "0.1"},
        {100.0 / 3, "33.333333333333336"},
        {50.0, "50"},
        {0.0, "0"},
        {-1.5e-7, "-1.5e-07"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CsvNumber(row.value), row.text);
        // A number written into a record is written as the field of its text would be.
        std::string written;
        // Negative values matter most here: a leading minus earns text such as -1+2 an apostrophe,
        // which -16.25 and -1.5e-07 must not get.
        AppendCsvNumber(written, row.value);
        std::string asField;
        AppendCsvField(asField, row.text);
        EXPECT_EQ(written, asField) << row.text;
    }
}

TEST(CsvWriting, FieldsAreQuotedOnlyWhereTheyMustBe)
{
    struct Row {
        const char* rule;
        std::string field;
        std::string written;
    };
    // The apostrophe counts as part of the field and goes inside the quotes: a tab before =1+1
    // brings both, +1 the apostrophe alone.
    const Row rows[] = {
        {"plain text stays bare", "P001", "P001"},
        {"empty stays empty", "", ""},
        {"a comma", "Smith, J", "\"Smith, J\""},
        {"a quote, written twice", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a line end", "a\r\nb", "\"a\r\nb\""},
        {"a trailing blank, which readers that trim would lose", "range 50 to 150 ",
         "\"range 50 to 150 \""},
        {"a formula that would fetch a web page is shown as text",
         "=HYPERLINK(\"http://evil\",\"x\")", "\"'=HYPERLINK(\"\"http://evil\"\",\"\"x\"\")\""},
        {"a formula that would start a program is shown as text", "=cmd|' /C calc'!A0",
         "'=cmd|' /C calc'!A0"},
        {"a plus sign starts a formula", "+1", "'+1"},
        {"an at sign starts a formula", "@SUM(1)", "'@SUM(1)"},
        {"a minus sign starts a formula", "-1+2", "'-1+2"},
        {"a tab before a formula", "\t=1+1", "\"'\t=1+1\""},
        {"a carriage return before a formula", "\r=1+1", "\"'\r=1+1\""},
        {"a negative number stays a number", "-12", "-12"},
        {"a negative number with decimals and an exponent stays a number", "-1.5e-07",
         "-1.5e-07"},
        {"a sign inside the text is no formula", "P-1=2", "P-1=2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        std::string csv;
        AppendCsvRecord(csv, {row.field, "x"});
        EXPECT_EQ(csv, row.written + ",x\r\n");
    }
}

TEST(CsvWriting, WrittenRecordsParseBackToTheSameFields)
{
    const std::vector<std::string> fields = {" lead",  "tail ", "a,b",    "\"q\"",
                                             "l1\nl2", "",      "x\r\ny", "Zürich"};
    std::string csv;
    AppendCsvRecord(csv, fields);
    // A second record shows that writing appends, and that line ends inside quotes do not split a
    // record.
    AppendCsvRecord(csv, fields);
    const std::vector<CsvRecord> records = ParseCsvRecords(csv);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].fields, fields);
}

} // namespace
