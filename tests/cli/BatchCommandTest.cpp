/*
 * Runs the report tool in batch mode and checks its exit status, its two output streams and the
 * files it leaves. The tests use the example cases or write a small table into a scratch folder,
 * then compare the output as text or look it up by column name through ResultRowsOf. They share
 * one scale of exit statuses: 0 when the cases pass, 1 when the table is written but some case
 * failed its checks, 2 for input or arguments that are refused as a whole, and 3 when the output
 * cannot be written.
 */
#include "ReportTool.h"
#include "ResultsTable.h"

#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace {

constexpr const char* BatchUsageLine = "       brelvox-report [OPTIONS] --batch FILE\n";

TEST(BatchCommand, ExampleFilePrintsOneRowPerCase)
{
    const ProcessOutcome run = RunReportTool({"--batch", std::string(EXAMPLES_DIR) + "/cases.csv"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    // The last record ends in CRLF too, not just the ones before it.
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");

    const std::vector<ResultRow> rows = ResultRowsOf(run.out);
    ASSERT_EQ(rows.size(), 2u);
    // The worked example under the defaults: criterion 4, the case's mean.
    ResultRow first = rows[0];
    EXPECT_EQ(first["id"], "P001");
    EXPECT_EQ(first["criterion"], "4");
    EXPECT_EQ(first["basis"], "mean");
    // The mean is (110 + 95 + 100 + 80) / 4 = 96.25. A deviation is the score minus that mean, so
    // PS gives 80 - 96.25 = -16.25.
    EXPECT_EQ(first["caseMean"], "96.25");
    EXPECT_EQ(first["PS_deviation"], "-16.25");
    EXPECT_EQ(first["differenceCount"], "1");
    EXPECT_EQ(first["differenceBaseRate"], "20.2");
    EXPECT_EQ(first["error"], "");
    // Its own criterion 1 and pairwise basis: 85 lies on the cut-off, 84 below it.
    ResultRow second = rows[1];
    EXPECT_EQ(second["criterion"], "1");
    EXPECT_EQ(second["basis"], "pairwise");
    // A score of 85 is one SD below the mean, and the normal area below -1 is 15.8655 percent. The
    // long literal also fixes that the table is not rounded to a few decimals.
    EXPECT_EQ(second["VC_percentLower"], "15.865525171002398");
    EXPECT_EQ(second["lowCount"], "1");
    EXPECT_EQ(second["lowBaseRate"], "34.43");
    EXPECT_EQ(second["WM_PS_differencePercent"], "100");
}

TEST(BatchCommand, RowThatFailsItsChecksLeavesEveryOtherRow)
{
    ScratchFolder folder;
    // The bad case stands between two good ones, so the rows on both sides of it are shown to
    // survive.
    WriteBytes(folder.file("cases.csv"), "id,VC,PO,WM,PS\n"
                                         "A,110,95,100,80\n"
                                         "B,110,95,abc,80\n"
                                         "C,85,84,100,100\n");
    const ProcessOutcome run =
        RunReportTool({"--batch", folder.file("cases.csv"), "--csv", folder.file("results.csv")});
    // Status 1 still comes with a written table. Here --csv sends it to a file, so standard output
    // stays empty and the count of failed cases goes to standard error.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "brelvox-report: " + folder.file("cases.csv") +
                           ": 1 of 3 cases failed their checks; their error column tells why\n");

    std::vector<ResultRow> rows = ResultRowsOf(ReadBytes(folder.file("results.csv")));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["caseMean"], "96.25");
    // A failed case keeps its row, with its id and its scores as typed, even the unreadable abc.
    // Its caseMean stays empty and the error column holds the reason.
    EXPECT_EQ(rows[1]["id"], "B");
    EXPECT_EQ(rows[1]["VC"], "110");
    EXPECT_EQ(rows[1]["WM"], "abc");
    EXPECT_EQ(rows[1]["caseMean"], "");
    EXPECT_EQ(rows[1]["error"],
              "INPUT ERROR (Working Memory Index score: abc) Enter numeric data only.");
    // (85 + 84 + 100 + 100) / 4 = 92.25, so the failure in the row before has not carried over.
    EXPECT_EQ(rows[2]["caseMean"], "92.25");
    EXPECT_EQ(rows[2]["error"], "");
}

TEST(BatchCommand, FileThatIsNoTableOfCasesWritesNothing)
{
    struct Row {
        const char* rule;
        std::string fileText; // none: the file does not exist
        // Stands between the file name and the message; empty for the missing file, where there is
        // no line to point to.
        std::string where;
        std::string message;
    };
    const Row rows[] = {
        {"a required column missing", "id,VC,PO,PS\nA,1,2,3\n", ", line 1",
         "the header names no column WM (required: id, VC, PO, WM, PS)"},
        {"a quote out of place", "id,VC,PO,WM,PS\nA,1,2,3,4\nB,1,2\"x,3,4\n", ", line 3",
         "a double quote out of place (a field in quotes must end with a quote before the "
         "next separator or line end, and a quote within a field is written twice, inside "
         "quotes)"},
        {"a quoted field never closed", "id,VC,PO,WM,PS\n\"A,1,2,3,4\nB,1,2,3,4\n", ", line 2",
         "a field opened with a double quote is never closed"},
        {"a record short of fields", "id,VC,PO,WM,PS\nA,1,2,3\n", ", line 2",
         "4 fields where the header has 5"},
        {"a file that cannot be read", "", "", "File not found"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        ScratchFolder folder;
        const std::string input = folder.file("cases.csv");
        if (!row.fileText.empty())
            WriteBytes(input, row.fileText);
        // Stands in for the results of a previous run, which a refused input must leave byte for
        // byte as they were.
        const std::string earlier = "earlier results\r\n";
        WriteBytes(folder.file("results.csv"), earlier);

        // Both runs use the same folder, the first with the table going to a file, the second to
        // standard output. The checks after this loop cover what either of them may have left
        // behind.
        for (const bool toFile : {true, false}) {
            std::vector<std::string> arguments = {"--batch", input, "--reports",
                                                  folder.file("reports.txt")};
            if (toFile)
                arguments.insert(arguments.end(), {"--csv", folder.file("results.csv")});
            const ProcessOutcome run = RunReportTool(arguments);
            EXPECT_EQ(run.exitStatus, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "brelvox-report: " + input + row.where + ": " + row.message + "\n");
        }
        EXPECT_EQ(ReadBytes(folder.file("results.csv")), earlier);
        EXPECT_FALSE(std::filesystem::exists(folder.file("reports.txt")));
        const std::vector<std::string> left =
            row.fileText.empty() ? std::vector<std::string>{"results.csv"}
                                 : std::vector<std::string>{"cases.csv", "results.csv"};
        EXPECT_EQ(folder.fileNames(), left) << "no temporary file is left";
    }
}

// The table and the reports are replaced together or not at all.
TEST(BatchCommand, ReportsThatCannotBeWrittenLeaveTheTableAsItWas)
{
    ScratchFolder folder;
    const std::string earlier = "earlier results\r\n";
    WriteBytes(folder.file("results.csv"), earlier);
    ProcessOptions diskFillsUp;
    diskFillsUp.fileSizeLimit = 4000; // the table fits, the reports do not
    const ProcessOutcome run =
        RunReportTool({"--batch", std::string(EXAMPLES_DIR) + "/cases.csv", "--csv",
                       folder.file("results.csv"), "--reports", folder.file("reports.txt")},
                      diskFillsUp);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.err, "brelvox-report: " + folder.file("reports.txt") + ": Disk full\n");
    EXPECT_EQ(ReadBytes(folder.file("results.csv")), earlier);
    // Neither a partial reports.txt nor a temporary file may stay behind.
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"results.csv"});
}

TEST(BatchCommand, QuotedFieldsLineEndsAndByteOrderMarkAreRead)
{
    ScratchFolder folder;
    // The byte order mark stands right before a quoted header field, so it has to be dropped
    // before the fields are split, or that quote would not be at the start of its field. The first
    // case has a comma, doubled quotes and a CRLF inside quotes, none of which may end the field
    // or the record. The id is the second column, so columns must be found by name.
    WriteBytes(folder.file("cases.csv"),
               "\xEF\xBB\xBF\"note, free\",id,VC,PO,WM,PS\r\n"
               "\"said \"\"see me\"\"\r\nnext week\",\"Smith, J.\",\"110\", 95 ,100,80\r\n"
               "plain,Zürich,110,95,100,80\r\n");
    const ProcessOutcome run = RunReportTool({"--batch", folder.file("cases.csv")});
    EXPECT_EQ(run.exitStatus, 0) << run.err;

    std::vector<ResultRow> rows = ResultRowsOf(run.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["id"], "Smith, J.");
    // A column the tool has no use for is carried into the results under its own name, with its
    // inner line end kept.
    EXPECT_EQ(rows[0]["note, free"], "said \"see me\"\r\nnext week");
    EXPECT_EQ(rows[0]["PO"], "95") << "blanks around a score are ignored as on the worksheet";
    EXPECT_EQ(rows[0]["caseMean"], "96.25");
    EXPECT_EQ(rows[1]["id"], "Zürich");
    EXPECT_EQ(rows[1]["caseMean"], "96.25");
}

// A pipe gives its bytes once; the file is read twice all the same, as a file is.
TEST(BatchCommand, PipedFileIsReadAsTheFileItself)
{
    ScratchFolder folder;
    const std::string fifo = folder.file("cases.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string cases = ReadBytes(std::string(EXAMPLES_DIR) + "/cases.csv");
    // Opening a pipe for writing waits until a reader opens it, so the writer needs its own thread
    // while the tool runs. The thread refers to fifo and cases, which stay in scope past the join.
    std::thread writer([&] { WriteBytes(fifo, cases); });
    const ProcessOutcome piped = RunReportTool({"--batch", fifo});
    writer.join();
    const ProcessOutcome fromFile =
        RunReportTool({"--batch", std::string(EXAMPLES_DIR) + "/cases.csv"});
    EXPECT_EQ(piped.exitStatus, 0) << piped.err;
    EXPECT_EQ(piped.out, fromFile.out);
}

// An empty cell falls back to the command line and a filled one wins over it. The command line
// asks for 1 and pairwise, which differ from the defaults of 4 and mean, so row A shows where its
// values came from.
TEST(BatchCommand, CriterionAndBasisColumnsOverrideTheCommandLine)
{
    ScratchFolder folder;
    WriteBytes(folder.file("cases.csv"), "id,VC,PO,WM,PS,criterion,basis\n"
                                         "A,85,84,100,100,,\n"
                                         "B,85,84,100,100,6,mean\n"
                                         "C,85,84,100,100,4,1\n"
                                         "D,85,84,100,100,9,\n"
                                         "E,85,84,100,100,,both\n");
    const ProcessOutcome run = RunReportTool(
        {"--criterion", "1", "--basis", "pairwise", "--batch", folder.file("cases.csv")});
    EXPECT_EQ(run.exitStatus, 1);

    std::vector<ResultRow> rows = ResultRowsOf(run.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]["criterion"] + " " + rows[0]["basis"], "1 pairwise");
    EXPECT_EQ(rows[0]["lowCount"], "1") << "84 is below the cut-off of criterion 1";
    EXPECT_EQ(rows[1]["criterion"] + " " + rows[1]["basis"], "6 mean");
    EXPECT_EQ(rows[1]["lowCount"], "0");
    // A basis of 1 in the file is another way to write mean.
    EXPECT_EQ(rows[2]["criterion"] + " " + rows[2]["basis"], "4 mean");
    // Bad settings fail their own row, as a bad score does, and do not end the run.
    EXPECT_EQ(rows[3]["error"], "criterion \"9\" is not one of 0, 1, 2, 3, 4, 5 and 6");
    EXPECT_EQ(rows[4]["error"], "basis \"both\" is not one of pairwise, mean, 0 and 1");
}

TEST(BatchCommand, ReportsAreEachPassedCaseReportOneAfterTheOther)
{
    ScratchFolder folder;
    // P2 fails on its VC of 49. It stands in the middle, so the expected text also shows that a
    // failed case leaves neither a report nor a second separator.
    WriteBytes(folder.file("cases.csv"), "id,VC,PO,WM,PS,criterion,basis\n"
                                         "P1,110,95,100,80,,\n"
                                         "P2,49,95,100,80,,\n"
                                         "P3,85,84,100,100,1,pairwise\n");
    const ProcessOutcome run =
        RunReportTool({"--batch", folder.file("cases.csv"), "--csv", folder.file("results.csv"),
                       "--reports", folder.file("reports.txt")});
    EXPECT_EQ(run.exitStatus, 1);

    // Each report as the single-case tool saves it, with its id as the user's notes.
    const auto savedReport = [&](const std::string& id, std::vector<std::string> arguments) {
        WriteBytes(folder.file("notes.txt"), id);
        // The options go in front of the scores, and in front of any options the caller passed.
        arguments.insert(arguments.begin(),
                         {"--notes", folder.file("notes.txt"), "--output", folder.file("one.txt")});
        EXPECT_EQ(RunReportTool(arguments).exitStatus, 0);
        return ReadBytes(folder.file("one.txt"));
    };
    // Stands between two reports only; nothing follows the last one.
    const std::string separator = "\r\n\r\n\r\n" + std::string(103, '-') + "\r\n\r\n";
    // The language leaves open which of the two savedReport calls runs first. That does no harm
    // although they share notes.txt and one.txt, because each call writes, runs and reads back
    // before the other can start.
    const std::string expected =
        savedReport("P1", {"110", "95", "100", "80"}) + separator +
        savedReport("P3", {"--criterion", "1", "--basis", "pairwise", "85", "84", "100", "100"});
    EXPECT_EQ(ReadBytes(folder.file("reports.txt")), expected);
}

TEST(BatchCommand, RegionalDecimalCommaChangesNoNumberInTheTable)
{
    ScratchFolder folder;
    std::string reason;
    const auto commaSettings = DecimalCommaEnvironment(folder.path(), reason);
    // The reason is filled in when no locale with a decimal comma can be had; the test is then
    // skipped, as it would compare two equal runs.
    if (!commaSettings)
        GTEST_SKIP() << reason;
    const std::vector<std::string> arguments = {"--batch",
                                                std::string(EXAMPLES_DIR) + "/cases.csv"};
    ProcessOptions comma;
    comma.environment = *commaSettings;
    const ProcessOutcome plain = RunReportTool(arguments);
    const ProcessOutcome regional = RunReportTool(arguments, comma);
    EXPECT_EQ(regional.exitStatus, 0);
    EXPECT_EQ(regional.out, plain.out);
    // Makes sure that the compared output holds a number with decimals. With a decimal comma,
    // 96,25 would also split into two fields.
    EXPECT_NE(plain.out.find(",96.25,"), std::string::npos);
}

TEST(BatchCommand, UnwritableResultsAreAnIoFailure)
{
    // Linux lets /dev/full be opened and then fails each write as if the disk were full, so the
    // error arises on writing, not on opening.
    const ProcessOutcome run =
        RunReportTool({"--batch", std::string(EXAMPLES_DIR) + "/cases.csv", "--csv", "/dev/full"});
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.err, "brelvox-report: /dev/full: Disk full\n");
}

TEST(BatchCommand, ConflictingArgumentsAreUsageErrors)
{
    struct Row {
        const char* rule;
        std::vector<std::string> arguments;
        // A piece of the message, looked for anywhere in standard error, so the wording around it
        // is free to change.
        std::string fault;
    };
    const std::string cases = std::string(EXAMPLES_DIR) + "/cases.csv";
    const Row rows[] = {
        {"scores beside a batch",
         {"--batch", cases, "110", "95", "100", "80"},
         "VC excludes --batch"},
        {"--csv without a batch",
         {"--csv", "out.csv", "110", "95", "100", "80"},
         "--csv requires --batch"},
        {"--reports without a batch",
         {"--reports", "r.txt", "110", "95", "100", "80"},
         "--reports requires --batch"},
        {"--output with a batch", {"--batch", cases, "--output", "r.txt"}, "excludes"},
        {"--notes with a batch", {"--batch", cases, "--notes", "n.txt"}, "excludes"},
        {"--chart with a batch", {"--batch", cases, "--chart", "c.svg"}, "excludes"},
        {"neither scores nor a batch", {}, "VC is required"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        const ProcessOutcome run = RunReportTool(row.arguments);
        // A refused batch file gives status 2 as well, but with its message alone. The usage line
        // and the hint at --help are what mark a usage error.
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(row.fault), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(BatchUsageLine), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Run with --help for more information."), std::string::npos);
    }
}

} // namespace
