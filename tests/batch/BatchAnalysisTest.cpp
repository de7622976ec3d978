/*
 * Drives AnalyseBatch from a BatchCaseReader to two callbacks, one for the results table and one
 * for the text reports. The first test uses a generated input far larger than the allowed
 * read-ahead to show that cases stream through. The second checks what reaches the two outputs
 * when a case in the middle fails.
 */
#include "batch/BatchAnalysis.h"

#include "TextSource.h"

#include "batch/CsvRecords.h"

#include <gtest/gtest.h>

namespace {

// A batch of any length is analysed a case at a time: each case's results are written
// before the next case is read, and nothing of the earlier cases is held.
TEST(BatchAnalysis, EachCaseIsWrittenBeforeTheNextIsRead)
{
    const std::string header = "id,VC,PO,WM,PS,note\n";
    const std::string row = "P1,110,95,100,80," + std::string(60, 'n') + "\n";
    constexpr std::size_t rows = 10000;
    std::size_t given = 0;
    const std::size_t total = header.size() + rows * row.size();
    // Makes up the file on demand, so that given tells how much has been asked for so far.
    // Returning 0 once total is reached marks the end of the input.
    const auto source = [&](char* buffer, std::size_t size) {
        const std::size_t taken = std::min(size, total - given);
        for (std::size_t i = 0; i < taken; ++i) {
            const std::size_t at = given + i;
            buffer[i] = at < header.size() ? header[at] : row[(at - header.size()) % row.size()];
        }
        given += taken;
        return taken;
    };
    BatchCaseReader cases(source, TextEncoding::Utf8);

    std::size_t tableWrites = 0;
    std::size_t givenAtFirstCase = 0;
    std::size_t reportBytes = 0;
    const BatchTally tally = AnalyseBatch(
        cases, {}, ".",
        [&](std::string_view) {
            // The first write is the header row, so the second is the first case.
            if (++tableWrites == 2)
                givenAtFirstCase = given;
        },
        [&](std::string_view report) { reportBytes += report.size(); });

    EXPECT_EQ(tally.cases, static_cast<long long>(rows));
    EXPECT_EQ(tally.failed, 0);
    EXPECT_EQ(tableWrites, 1 + rows);
    // The input is 20 + 10000 * 78 = 780020 bytes, so reading it whole before writing would far
    // exceed this limit.
    EXPECT_LE(givenAtFirstCase, 128u * 1024) << "of " << total << " bytes";
    EXPECT_GT(reportBytes, rows * 2000);
}

TEST(BatchAnalysis, WritesTheTableAndEveryPassedCasesReport)
{
    BatchCaseReader cases(SourceOf("id,VC,PO,WM,PS\nA,110,95,100,80\nB,49,95,100,80\n"
                                   "C,85,84,100,100\n"),
                          TextEncoding::Utf8);
    std::string table;
    std::vector<std::string> reports;
    const BatchTally tally = AnalyseBatch(
        cases, {}, ",", [&](std::string_view bytes) { table += bytes; },
        [&](std::string_view bytes) { reports.emplace_back(bytes); });

    EXPECT_EQ(tally.cases, 3);
    EXPECT_EQ(tally.failed, 1);
    const std::vector<CsvRecord> records = ParseCsvRecords(table);
    ASSERT_EQ(records.size(), 4u);
    // Record 0 is the header, so B, the second case, is record 2.
    EXPECT_EQ(records[2].fields[0], "B");
    EXPECT_NE(records[2].fields.back(), "");
    ASSERT_EQ(reports.size(), 2u) << "no report for the case that failed";
    EXPECT_EQ(reports[0].substr(0, 2), "\r\n");
    EXPECT_EQ(reports[0].find("-----"), std::string::npos);
    EXPECT_EQ(reports[1].find("\r\n\r\n\r\n---"), 0u) << "the separator block leads the second";
    // The mean of C is (85 + 84 + 100 + 100) / 4 = 92.25.
    EXPECT_NE(reports[1].find("92,25"), std::string::npos) << "the decimal mark given";
}

} // namespace
