#include "batch/CsvRecords.h"

#include "TextSource.h"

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

// Each text is compared with its complete list of records, so a record or field too many fails
// just as a wrong character does.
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
        // All rows share one EXPECT line; the trace adds the row's rule to a failure so that it
        // can be told apart.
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
    // ASSERT rather than EXPECT, because the lines below index the vector and must not run when it
    // is shorter.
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
            // Reached only when the call returns. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const CsvFileError& error) {
            EXPECT_EQ(error.line(), row.line);
            EXPECT_NE(std::string(error.what()), "");
        }
    }
}

// Lines end in CR LF, LF or a lone CR, inside quotes too; every record and every fault
// names its line whichever they are, and however the text arrives in pieces.
TEST(CsvRecords, LinesAreCountedAtEveryKindOfLineEndWhateverThePieces)
{
    const std::string text = "h1,h2\r"                // line 1
                             "\"a\rb\r\nc\nd\",x\r\n" // lines 2 to 5
                             "\r\n"                   // line 6, empty
                             "e,f\n"                  // line 7
                             "g,h\r";                 // line 8
    const std::vector<int> lines = {1, 2, 7, 8};
    // Pieces of one byte split the CR LF pairs across two reads, where counting the CR and the LF
    // separately would give a line too many. 64 KiB is more than the whole text, and the sizes
    // between move the cuts elsewhere.
    for (const std::size_t piece : {1, 2, 3, 5, 64 * 1024}) {
        SCOPED_TRACE("read " + std::to_string(piece) + " bytes at a time");
        CsvReader reader(SourceOf(text, piece));
        std::vector<CsvRecord> records;
        // An empty optional marks the end of the text.
        while (std::optional<CsvRecord> record = reader.next())
            records.push_back(*record);
        ASSERT_EQ(records.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(records[i].line, lines[i]) << "record " << i;
        EXPECT_EQ(records[1].fields, (Fields{"a\rb\r\nc\nd", "x"}));

        CsvReader faulty(SourceOf("a\rb\r\"c\"d\r", piece));
        EXPECT_TRUE(faulty.next());
        EXPECT_TRUE(faulty.next());
        try {
            faulty.next();
            ADD_FAILURE() << "accepted";
        } catch (const CsvFileError& error) {
            EXPECT_EQ(error.line(), 3);
        }
    }
}

TEST(CsvRecords, Utf16IsRefusedForTheWholeFile)
{
    // The length of 6 is given because the texts hold zero bytes; a string built from the literal
    // alone would end at the first of them.
    const std::string rows[] = {
        std::string("\xFF\xFEi\0d\0", 6), // little-endian with its byte-order mark
        std::string("\xFE\xFF\0i\0d", 6), // big-endian with its byte-order mark
        std::string("i\0d\0,\0", 6),      // little-endian without one
        std::string("\0i\0d\0,", 6),      // big-endian without one
    };
    for (const std::string& text : rows) {
        try {
            ParseCsvRecords(text);
            ADD_FAILURE() << "accepted";
        } catch (const CsvFileError& error) {
            // Line numbers start at 1, so 0 says that the fault belongs to the file as a whole.
            EXPECT_EQ(error.line(), 0);
            EXPECT_NE(std::string(error.what()).find("UTF-16"), std::string::npos);
        }
    }
}

// A batch file of any length is read a block at a time: the first record is there long
// before the file has been read to its end, and a field larger than a block is whole.
TEST(CsvRecords, RecordsAreReadAsTheTextArrives)
{
    const std::string row = "P1,110,95,100,80\n";
    std::size_t given = 0;
    const std::size_t total = 100000 * row.size();
    // Works out each byte from its position, so 1,700,000 bytes of 17-byte rows need no storage.
    // It returns 0 once the total is reached, which ends the text, and counts in `given` how much
    // the reader has asked for.
    CsvReader reader([&](char* buffer, std::size_t size) {
        const std::size_t taken = std::min(size, total - given);
        for (std::size_t i = 0; i < taken; ++i)
            buffer[i] = row[(given + i) % row.size()];
        given += taken;
        return taken;
    });
    ASSERT_TRUE(reader.next());
    // A reader that took in the whole text before its first record would have brought `given` up
    // to the total.
    EXPECT_LE(given, 128u * 1024) << "of " << total << " bytes";

    // The odd 17 bytes keep the end of the field off a round block boundary.
    const std::string field(3 * 1024 * 1024 + 17, 'x');
    const std::vector<CsvRecord> records = ParseCsvRecords("a," + field + "\nb,c\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields[1], field);
    EXPECT_EQ(records[1].line, 2);
}

// A field whose closing quote is missing runs on to the end of the file, line after line:
// the reader holds no more of it than the longest record may be, and names its first line.
// So does the header, whose separator is sought before it is parsed.
TEST(CsvRecords, ARecordLongerThanTheLongestIsRefusedAtItsFirstLine)
{
    const struct {
        const char* rule;
        std::string start;
        CsvReader::Separator separator;
        int line;
    } rows[] = {
        {"a case's field left open", "id,notes\nP1,\"seen in clinic", CsvReader::Separator::Comma,
         2},
        {"the header's field left open, its separator sought", "\r\n\"id",
         CsvReader::Separator::FromHeader, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        std::size_t given = 0;
        CsvReader reader(
            [&](char* buffer, std::size_t size) {
                for (std::size_t i = 0; i < size; ++i, ++given)
                    buffer[i] = given < row.start.size() ? row.start[given]
                                : given % 80 == 0        ? '\n'
                                                         : 'x';
                return size;
            },
            row.separator);
        try {
            while (reader.next()) {
            }
            ADD_FAILURE() << "an endless record was read";
        } catch (const CsvFileError& error) {
            EXPECT_EQ(error.line(), row.line);
            EXPECT_NE(std::string(error.what()).find("more than 4 MiB"), std::string::npos);
        }
        EXPECT_LE(given, LongestCsvRecord + 128 * 1024);
    }
}

TEST(CsvRecords, EmptyTextHasNoRecords)
{
    EXPECT_TRUE(ParseCsvRecords("").empty());
    // Neither the byte-order mark nor the empty line after it may count as a record.
    EXPECT_TRUE(ParseCsvRecords("\xEF\xBB\xBF\r\n").empty());
}

} // namespace
