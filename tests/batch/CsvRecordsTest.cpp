#include "batch/CsvRecords.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

std::vector<Fields> FieldsOf(const std::string& text)
{
    std::vector<Fields> records;
    for (const CsvRecord& record : ParseCsvRecords(text))
        records.push_back(record.fields);
    return records;
}

TEST(CsvRecords, QuotingRulesOfRfc4180)
{
    struct Row {
        const char* rule;
        std::string text;
        std::vector<Fields> records;
    };
    const Row rows[] = {
        {"a quoted field holds commas", "a,\"b,c\",d\n", {{"a", "b,c", "d"}}},
        {"a quote is written twice inside quotes", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
        {"a quoted field holds an LF and a CR LF as written",
         "\"one\ntwo\",\"three\r\nfour\"\n",
         {{"one\ntwo", "three\r\nfour"}}},
        {"CR LF and LF end records alike",
         "a,b\r\nc,d\ne,f\r\n",
         {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"the last record needs no line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a leading UTF-8 byte-order mark is dropped", "\xEF\xBB\xBFid,VC\n", {{"id", "VC"}}},
        {"blanks belong to the field, quoted or not", " 9 5 ,\" x \"\n", {{" 9 5 ", " x "}}},
        {"empty fields, quoted or not, and a trailing comma", ",\"\",\n", {{"", "", ""}}},
        {"empty lines between records are skipped", "a\n\r\n\nb\n", {{"a"}, {"b"}}},
        {"UTF-8 passes through", "Zürich,Ærø\n", {{"Zürich", "Ærø"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        EXPECT_EQ(FieldsOf(row.text), row.records);
    }
}

TEST(CsvRecords, EachRecordKnowsTheLineItStartsOn)
{
    const std::string text = "\xEF\xBB\xBFh1,h2\r\n"
                             "\r\n"
                             "\"two\r\nlines\",x\r\n"
                             "after,y";
    const std::vector<CsvRecord> records = ParseCsvRecords(text);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[1].line, 3) << "after an empty line";
    EXPECT_EQ(records[2].line, 5) << "after a field spanning two lines";
}

TEST(CsvRecords, MalformedTextIsRefusedNamingTheLine)
{
    struct Row {
        const char* rule;
        std::string text;
        int line;
    };
    const Row rows[] = {
        {"a quote inside an unquoted field", "id,VC\nA,9\"5\n", 2},
        {"text after a closing quote", "id,VC\n\"A\"x,95\n", 2},
        {"a blank after a closing quote", "id,VC\nB,1\n\"A\" ,95\n", 3},
        {"a quoted field never closed, told where its record starts", "id,VC\n\nA,\"95\nB,96\n", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        try {
            ParseCsvRecords(row.text);
            ADD_FAILURE() << "accepted";
        } catch (const CsvFileError& error) {
            EXPECT_EQ(error.line(), row.line);
            EXPECT_NE(std::string(error.what()), "");
        }
    }
}

TEST(CsvRecords, EmptyTextHasNoRecords)
{
    EXPECT_TRUE(ParseCsvRecords("").empty());
    EXPECT_TRUE(ParseCsvRecords("\xEF\xBB\xBF\r\n").empty());
}

} // namespace
