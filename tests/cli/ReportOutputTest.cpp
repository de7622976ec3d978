/*
 * Runs the report tool as a child process and checks exactly which bytes reach the target file,
 * standard output and standard error. A run is judged by three things together: its exit status,
 * its error text and what the scratch folder holds afterwards. Status 0 goes with a written
 * report, 2 with a refused score and 3 with a write that failed. The failures are provoked by
 * device files, by a folder that takes no new files and by a limit on file size, so no disk has to
 * be filled.
 */
#include "ReportTool.h"

#include "support/GoldenReports.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> WorkedExampleScores = {"110", "95", "100", "80"};

std::vector<std::string> WithOutput(const std::string& path)
{
    // Options come first and scores last: the path r.txt gives --output r.txt 110 95 100 80.
    std::vector<std::string> arguments = {"--output", path};
    arguments.insert(arguments.end(), WorkedExampleScores.begin(), WorkedExampleScores.end());
    return arguments;
}

TEST(ReportOutput, WritesTheBytesOfASavedResultsFile)
{
    ScratchFolder folder;
    const std::string path = folder.file("results.txt");
    // Longer than the report, so that leftover bytes would show.
    WriteBytes(path, std::string(10000, 'x'));

    const ProcessOutcome run = RunReportTool(WithOutput(path));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    const std::string bytes = ReadBytes(path);
    // JoinLines ends every line in CR LF, the last one included, so a bare LF anywhere in the file
    // fails the comparison.
    EXPECT_EQ(bytes, JoinLines(GoldenReportLines("worked_example_mean.txt"), "\r\n"));
    EXPECT_EQ(bytes.substr(0, 2), "\r\n") << "the first line is empty and no byte-order mark leads";
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // A second name would be something the tool left beside the report, such as a temporary file.
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"results.txt"});
}

TEST(ReportOutput, UnwritableTargetIsAnIoFailure)
{
    struct Row {
        const char* rule;
        std::string path;
        std::string message;
    };
    // The two rows fail at different steps: /dev/full can be opened but refuses each write, while
    // under /sys the file cannot even be created.
    const Row rows[] = {
        {"a full disk", "/dev/full", "Disk full"},
        {"a folder that refuses new files, even to root", "/sys/brelvox-results.txt",
         "File access denied"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        const ProcessOutcome run = RunReportTool(WithOutput(row.path));
        EXPECT_EQ(run.exitStatus, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "brelvox-report: " + row.path + ": " + row.message + "\n");
    }
}

TEST(ReportOutput, FailedWriteLeavesTheEarlierFileIntact)
{
    ScratchFolder folder;
    const std::string path = folder.file("results.txt");
    const std::string earlier = "earlier report\r\n";
    WriteBytes(path, earlier);

    // The report is larger than the process may write, as on a disk that fills up.
    ProcessOptions options;
    // The limit binds only the child, and the earlier file's 16 bytes are already on disk when it
    // starts.
    options.fileSizeLimit = 1024;
    const ProcessOutcome run = RunReportTool(WithOutput(path), options);

    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.err, "brelvox-report: " + path + ": Disk full\n");
    // A tool that emptied the target before writing could still give the right status and message,
    // but would fail here.
    EXPECT_EQ(ReadBytes(path), earlier);
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"results.txt"});
}

TEST(ReportOutput, RejectedScoreLeavesTheEarlierFileIntact)
{
    ScratchFolder folder;
    const std::string path = folder.file("results.txt");
    const std::string earlier = "earlier report\r\n";
    WriteBytes(path, earlier);

    // Only 49 is out of range, so the refusal comes from the score and not from the output path,
    // which is writable.
    const ProcessOutcome run = RunReportTool({"--output", path, "49", "100", "100", "100"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(ReadBytes(path), earlier);
}

TEST(ReportOutput, FullStandardOutputIsAnIoFailure)
{
    ProcessOptions options;
    // With standard output sent to a path nothing is captured, so only the status and the error
    // text can be checked.
    options.standardOutput = "/dev/full";
    const ProcessOutcome run = RunReportTool(WorkedExampleScores, options);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.err, "brelvox-report: standard output: Disk full\n");
}

// Standard output redirected to a file under a limit on the size of files (ulimit -f):
// the write fails as on a full disk, where the signal the limit sends would end the tool
// without a word.
TEST(ReportOutput, StandardOutputPastAFileSizeLimitIsADiskFull)
{
    ScratchFolder folder;
    const struct {
        const char* rule;
        std::vector<std::string> arguments;
    } rows[] = {
        {"the report", WorkedExampleScores},
        {"a batch's table", {"--batch", std::string(EXAMPLES_DIR) + "/cases.csv"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        // The file has to exist beforehand, because RunProcess opens it without creating it and
        // the child would otherwise end with 127.
        WriteBytes(folder.file("out.txt"), "");
        ProcessOptions options;
        options.standardOutput = folder.file("out.txt");
        // Both outputs must stay longer than 100 bytes, or the write would succeed and the row
        // would prove nothing.
        options.fileSizeLimit = 100;
        const ProcessOutcome run = RunReportTool(row.arguments, options);
        EXPECT_EQ(run.exitStatus, 3);
        EXPECT_EQ(run.err, "brelvox-report: standard output: Disk full\n");
    }
}

} // namespace
