#include "batch/BatchAnalysis.h"

#include "TextSource.h"

#include "batch/CsvRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// A batch of any length is analysed a block of cases at a time: the first cases' results are
// written long before the file is read, and nothing of the written cases is held.
TEST(BatchAnalysis, CasesAreWrittenAsTheFileIsRead)
{
    const std::string header = "id,VC,PO,WM,PS,note\n";
    const std::string row = "P1,110,95,100,80," + std::string(60, 'n') + "\n";
    constexpr std::size_t rows = 10000;
    std::size_t given = 0;
    const std::size_t total = header.size() + rows * row.size();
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
            if (++tableWrites == 2)
                givenAtFirstCase = given;
        },
        [&](std::string_view report) { reportBytes += report.size(); }, Wais3Battery(),
        Wais3Norms(), false, 2);

    EXPECT_EQ(tally.cases, static_cast<long long>(rows));
    EXPECT_EQ(tally.failed, 0);
    EXPECT_EQ(tableWrites, 1 + rows);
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

// The cases are analysed side by side in blocks, and written as one thread would write them:
// the same bytes, in file order, the separator block before every report but the first,
// whatever the number of threads and wherever the blocks end.
TEST(BatchAnalysis, TheBytesAreTheSameWhateverTheNumberOfThreads)
{
    // Failed cases among the passed ones, the first passed case late in a block.
    std::string file = "id,VC,PO,WM,PS,criterion,basis\n";
    for (int i = 0; i < 700; ++i)
        file += "P" + std::to_string(i) + "," +
                std::to_string(i < 300 || i % 7 == 0 ? 49 : 60 + i % 90) + "," +
                std::to_string(50 + i % 101) + ",100.5,80," + std::to_string(i % 7) + "," +
                (i % 2 == 0 ? "mean" : "pairwise") + "\n";
    const auto run = [&](int workers, bool extended) {
        BatchCaseReader cases(SourceOf(file), TextEncoding::Utf8);
        std::string table;
        std::string reports;
        const BatchTally tally = AnalyseBatch(
            cases, {}, ".", [&](std::string_view bytes) { table += bytes; },
            [&](std::string_view bytes) { reports += bytes; }, Wais3Battery(), Wais3Norms(),
            extended, workers);
        return std::make_tuple(tally.cases, tally.failed, table, reports);
    };
    for (const bool extended : {false, true}) {
        const auto alone = run(0, extended);
        EXPECT_EQ(std::get<0>(alone), 700);
        EXPECT_GT(std::get<1>(alone), 300);
        EXPECT_NE(std::get<3>(alone).substr(0, 4), "\r\n\r\n") << "no separator before the first";
        for (const int workers : {1, 2, 5})
            EXPECT_TRUE(run(workers, extended) == alone) << workers << " threads";
    }
}

} // namespace
