// Batch files as spreadsheets save them, one small file per case in batch-files/.
#include "ReportTool.h"
#include "ResultsTable.h"

#include <gtest/gtest.h>

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(BATCH_FILES_DIR) + "/" + name;
}

// The case of the table whose id is `id`; none when there is no such case.
ResultRow RowOf(const std::string& csv, const std::string& id)
{
    // The table is parsed anew on each call and the first case with the id wins; at() throws if a
    // row has no id column.
    for (const ResultRow& row : ResultRowsOf(csv))
        if (row.at("id") == id)
            return row;
    // Indexing this empty row with [] yields an empty string, so a missing case shows up as a
    // failed comparison and not as a crash.
    return {};
}

TEST(SpreadsheetFiles, Windows1252IsReadAndTheResultsAreUtf8)
{
    const std::string file = Fixture("windows1252.csv");
    const ProcessOutcome run = RunReportTool({"--batch", file});
    EXPECT_EQ(run.exitStatus, 0);
    // Reading the file in another encoding is worth a message on standard error but is no failure:
    // the status stays 0.
    EXPECT_EQ(run.err, "brelvox-report: " + file +
                           ", line 3: not UTF-8; the file is read as Windows-1252\n");
    // The id is compared as UTF-8, so finding the row at all shows that ü was converted from its
    // single Windows-1252 byte.
    auto row = RowOf(run.out, "Müller");
    // The dash and the euro sign tell Windows-1252 from Latin-1, where the bytes 0x96 and 0x80 are
    // control characters.
    EXPECT_EQ(row["note"], "Ærø – 5 € fee");
    EXPECT_EQ(row["caseMean"], "96.25");
    EXPECT_EQ(RowOf(run.out, "P1")["note"], "first visit");
}

TEST(SpreadsheetFiles, SemicolonsAndDecimalCommasReadAsPointsWould)
{
    ScratchFolder folder;
    const std::string withPoints = folder.file("points.csv");
    // This file is the reference, with commas between fields and points in numbers. The note 1,5
    // hours needs its quotes here, or its comma would split it into two fields.
    WriteBytes(withPoints, "id,VC,PO,WM,PS,note\r\np1,102.5,87,91,86.5,\"seen twice; retest\"\r\n"
                           "p2,110,95,100,80,\"1,5 hours\"\r\n");
    const ProcessOutcome commas =
        RunReportTool({"--batch", Fixture("semicolon_decimal_comma.csv")});
    const ProcessOutcome points = RunReportTool({"--batch", withPoints});
    EXPECT_EQ(commas.exitStatus, 0) << commas.err;
    EXPECT_EQ(commas.err, "");
    // The tables must match byte for byte, so neither the separator nor the decimal sign of the
    // input may show in the results.
    EXPECT_EQ(commas.out, points.out);
    // Equal tables could still be wrong in the same way, so a score and a note are also checked by
    // value.
    EXPECT_EQ(RowOf(commas.out, "p1")["VC"], "102.5");
    EXPECT_EQ(RowOf(commas.out, "p2")["note"], "1,5 hours") << "other columns are kept as written";
}

TEST(SpreadsheetFiles, FilesThatCannotBeTakenAreRefusedAndNothingIsWritten)
{
    struct Row {
        const char* fixture;
        std::string where;
        std::string message;
    };
    const std::string utf16 = "the file is UTF-16 text, which is not read; save it as CSV in "
                              "UTF-8 or as your spreadsheet's plain CSV";
    const Row rows[] = {
        {"utf16le.csv", "", utf16},
        {"utf16be.csv", "", utf16},
        {"cr_line_ends.csv", ", line 5", "4 fields where the header has 5"},
        {"output_column_name.csv", ", line 1",
         "the header names the column caseMean, which is also a column of the results; "
         "rename it"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fixture);
        // Each row gets a new folder, so a file found in it at the end can come only from this
        // run.
        ScratchFolder folder;
        const std::string file = Fixture(row.fixture);
        const ProcessOutcome run =
            RunReportTool({"--batch", file, "--csv", folder.file("results.csv"), "--reports",
                           folder.file("r.txt")});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "brelvox-report: " + file + row.where + ": " + row.message + "\n");
        // Both outputs were asked for at writable paths, so an empty folder shows that the input
        // was refused before either was created.
        EXPECT_TRUE(folder.fileNames().empty());
    }
}

} // namespace
