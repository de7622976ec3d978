/*
 * Checks the writing side of the CSV code: CsvNumber turns a double into text, and AppendCsvRecord
 * adds one record, ended by CR LF, to a string. The last test sends written text back through
 * ParseCsvRecords, so writer and parser must agree on quoting.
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
    // The digits are as many as the value needs: 0.1 takes one, while 100.0 / 3 takes 17 to read
    // back as the same double.
    const Row rows[] = {
        {110.0, "110"},
        {96.25, "96.25"},
        {-16.25, "-16.25"},
        {0.1, "0.1"},
        {100.0 / 3, "33.333333333333336"},
        {50.0, "50"},
        {0.0, "0"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CsvNumber(row.value), row.text);
}

TEST(CsvWriting, FieldsAreQuotedOnlyWhereTheyMustBe)
{
    struct Row {
        const char* rule;
        std::string field;
        std::string written;
    };
    const Row rows[] = {
        {"plain text stays bare", "P001", "P001"},
        {"empty stays empty", "", ""},
        {"a comma", "Smith, J", "\"Smith, J\""},
        {"a quote, written twice", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a line end", "a\r\nb", "\"a\r\nb\""},
        {"a trailing blank, which readers that trim would lose", "range 50 to 150 ",
         "\"range 50 to 150 \""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        std::string csv;
        // The second field shows that the comma still follows when the first field is empty or
        // quoted.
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
    // A second append shows that a record starts cleanly after the one before, and that line ends
    // inside fields split neither.
    AppendCsvRecord(csv, fields);
    const std::vector<CsvRecord> records = ParseCsvRecords(csv);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].fields, fields);
}

} // namespace
