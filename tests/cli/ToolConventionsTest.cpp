// What a script relies on: exit statuses, "-" for standard output, outputs that never
// overwrite the input.
#include "ReportTool.h"

#include "batch/CsvRecords.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string Cases = std::string(EXAMPLES_DIR) + "/cases.csv";
const std::vector<std::string> WorkedExample = {"110", "95", "100", "80"};

TEST(ToolConventions, ExitStatusTellsWhatHappened)
{
    ScratchFolder folder;
    // Case A is valid and case B has a score of 49, which is out of range, so the batch has both a
    // result and a failed case.
    WriteBytes(folder.file("failing.csv"), "id,VC,PO,WM,PS\nA,110,95,100,80\nB,49,95,100,80\n");
    // The quote opened before 110 is never closed, which makes the file malformed CSV and not
    // merely a case that fails its checks.
    WriteBytes(folder.file("malformed.csv"), "id,VC,PO,WM,PS\nA,\"110,95,100,80\n");
    struct Row {
        const char* rule;
        std::vector<std::string> arguments;
        int status;
    };
    // The rows run through the statuses in order: 0 for success, 1 for a batch written with failed
    // cases, 2 for refused arguments or input, 3 for an output that could not be written. The same
    // score of 49 gives 2 when it is typed as an argument but 1 inside a batch, since the other
    // cases are still written.
    const Row rows[] = {
        {"a report", WorkedExample, 0},
        {"a batch whose every case passed", {"--batch", Cases}, 0},
        {"a batch with a case that failed its checks, written all the same",
         {"--batch", folder.file("failing.csv")},
         1},
        {"an unknown option", {"--colour", "110", "95", "100", "80"}, 2},
        {"an option's value out of range", {"--criterion", "7", "110", "95", "100", "80"}, 2},
        {"a score out of range", {"49", "95", "100", "80"}, 2},
        {"an input that cannot be read", {"--batch", folder.file("absent.csv")}, 2},
        {"malformed input", {"--batch", folder.file("malformed.csv")}, 2},
        {"an output that names the input", {"--batch", Cases, "--csv", Cases}, 2},
        {"a report that cannot be written", {"--output", "/dev/full", "110", "95", "100", "80"}, 3},
        {"results that cannot be written", {"--batch", Cases, "--csv", "/dev/full"}, 3},
        {"reports that cannot be written",
         {"--batch", Cases, "--csv", folder.file("r.csv"), "--reports", "/dev/full"},
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        // The trace names the rule in a failure, which would otherwise show only two numbers.
        EXPECT_EQ(RunReportTool(row.arguments).exitStatus, row.status);
    }
}

TEST(ToolConventions, UsageErrorPointsToHelp)
{
    // The four scores are valid, so the refusal can only concern the value given to --basis.
    const ProcessOutcome run = RunReportTool({"--basis", "median", "110", "95", "100", "80"});
    EXPECT_EQ(run.exitStatus, 2);
    // Only the option's name and the hint are looked for, which leaves the rest of the wording
    // free to change.
    EXPECT_NE(run.err.find("--basis"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Run with --help for more information.\n"), std::string::npos);
}

// "-" is standard output, with the very bytes the file would get; no file named "-"
// appears.
TEST(ToolConventions, DashWritesToStandardOutputWhatTheFileWouldHold)
{
    ScratchFolder folder;
    ProcessOptions here;
    // The tool starts inside the scratch folder, so a file wrongly created under the relative name
    // "-" would land there and appear in the listing at the end.
    here.workingFolder = folder.path();
    std::vector<std::string> toFile = {"--output", folder.file("report.txt")};
    toFile.insert(toFile.end(), WorkedExample.begin(), WorkedExample.end());
    std::vector<std::string> toDash = {"--output", "-"};
    toDash.insert(toDash.end(), WorkedExample.begin(), WorkedExample.end());
    // This run makes the reference file, so the test stops if it fails; there would be nothing to
    // compare with.
    ASSERT_EQ(RunReportTool(toFile).exitStatus, 0);
    const ProcessOutcome report = RunReportTool(toDash, here);
    EXPECT_EQ(report.exitStatus, 0);
    // Output is captured through a pipe as raw bytes, so line endings count in this comparison
    // too.
    EXPECT_EQ(report.out, ReadBytes(folder.file("report.txt")));

    ASSERT_EQ(RunReportTool({"--batch", Cases, "--csv", folder.file("results.csv"), "--reports",
                             folder.file("reports.txt")})
                  .exitStatus,
              0);
    const ProcessOutcome table = RunReportTool({"--batch", Cases, "--csv", "-"}, here);
    EXPECT_EQ(table.out, ReadBytes(folder.file("results.csv")));
    // The reports can take standard output only when the table goes to a file. It goes to
    // again.csv so that this run does not touch results.csv.
    const ProcessOutcome reports = RunReportTool(
        {"--batch", Cases, "--csv", folder.file("again.csv"), "--reports", "-"}, here);
    EXPECT_EQ(reports.exitStatus, 0);
    EXPECT_EQ(reports.out, ReadBytes(folder.file("reports.txt")));

    // These are the four files asked for by name, in sorted order: report.txt comes before
    // reports.txt because "." sorts before "s".
    const std::vector<std::string> expected = {"again.csv", "report.txt", "reports.txt",
                                               "results.csv"};
    EXPECT_EQ(folder.fileNames(), expected);
}

// The input, and each output, stays what it is: an output that names the input, or
// another output, by whatever name, stops the run before anything is written.
TEST(ToolConventions, OutputThatNamesAnInputOrAnotherOutputIsRefused)
{
    ScratchFolder folder;
    const std::string cases = folder.file("cases.csv");
    // The test works on a copy, so a tool that does overwrite its input spoils the scratch file
    // and not the example.
    const std::string original = ReadBytes(Cases);
    WriteBytes(cases, original);
    // A relative link target is resolved from the link's own folder, so this points to the copy
    // beside it.
    fs::create_symlink("cases.csv", folder.file("link.csv"));
    // A hard link has a path of its own that resolves to nothing else, so comparing resolved paths
    // cannot reveal it; only the identity of the file on disk can.
    fs::create_hard_link(cases, folder.file("hard.csv"));
    // The folder must exist for sub/../results.csv to be a path the system can follow.
    fs::create_directory(folder.file("sub"));
    const std::string notes = folder.file("notes.txt");
    WriteBytes(notes, "Seen twice");
    struct Row {
        const char* rule;
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string results = folder.file("results.csv");
    // No results.csv exists when the tool compares the two outputs, so there is no file identity
    // to go by and the spelling itself has to be resolved.
    const std::string sameResults = folder.file("sub/../results.csv");
    // Each message starts with the path as it was given, then names the option at fault first and
    // the one it clashes with second.
    const Row rows[] = {
        {"the table over the input",
         {"--batch", cases, "--csv", cases},
         cases + ": --csv names the same file as --batch"},
        {"the reports over the input through a link",
         {"--batch", cases, "--csv", results, "--reports", folder.file("link.csv")},
         folder.file("link.csv") + ": --reports names the same file as --batch"},
        {"the table over a hard link of the input",
         {"--batch", cases, "--csv", folder.file("hard.csv")},
         folder.file("hard.csv") + ": --csv names the same file as --batch"},
        {"the reports over the table, spelled otherwise",
         {"--batch", cases, "--csv", results, "--reports", sameResults},
         sameResults + ": --reports names the same file as --csv"},
        {"the report over its notes",
         {"--notes", notes, "--output", notes, "110", "95", "100", "80"},
         notes + ": --output names the same file as --notes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        const ProcessOutcome run = RunReportTool(row.arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "brelvox-report: " + row.message + "; nothing was written\n");
        EXPECT_EQ(ReadBytes(cases), original);
        EXPECT_EQ(ReadBytes(notes), "Seen twice");
        // In the rows where --csv is fine and only --reports clashes, a missing table shows that
        // all outputs are checked before the first is written.
        EXPECT_FALSE(fs::exists(results));
    }

    // Standard output sent into the input by the shell.
    ProcessOptions intoInput;
    intoInput.standardOutput = cases;
    // Appending matters here: opening the file with truncation would empty the input before the
    // tool even started, and the last check could not hold.
    intoInput.appendOutput = true;
    const ProcessOutcome run = RunReportTool({"--batch", cases}, intoInput);
    EXPECT_EQ(run.exitStatus, 2);
    // No --csv was given, yet the message names it, because the table goes to standard output by
    // default.
    EXPECT_EQ(run.err, "brelvox-report: standard output: --csv names the same file as --batch; "
                       "nothing was written\n");
    EXPECT_EQ(ReadBytes(cases), original);
}

// The table of results takes standard output unless --csv sends it to a file, so the
// reports can be printed only then; the message says so instead of telling of a clash.
TEST(ToolConventions, ReportsOnStandardOutputNeedTheTableInAFile)
{
    // Leaving --csv out and giving it as "-" mean the same, so both must get the same message.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--batch", Cases, "--reports", "-"},
          std::vector<std::string>{"--batch", Cases, "--csv", "-", "--reports", "-"}}) {
        const ProcessOutcome run = RunReportTool(arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        // rfind with position 0 can match only at the start, so this tests for a prefix and allows
        // more text after it.
        EXPECT_EQ(run.err.rfind("brelvox-report: --reports -: standard output takes the reports "
                                "only when --csv names a file for the table\n",
                                0),
                  0u)
            << run.err;
    }
}

// Whatever went wrong, a script's log shows which program said it.
TEST(ToolConventions, EveryErrorMessageNamesTheTool)
{
    ScratchFolder folder;
    WriteBytes(folder.file("failing.csv"), "id,VC,PO,WM,PS\nB,49,95,100,80\n");
    const std::vector<std::string> scores = {"110", "95", "100", "80"};
    const auto with = [&scores](std::vector<std::string> options) {
        options.insert(options.end(), scores.begin(), scores.end());
        return options;
    };
    const std::vector<std::vector<std::string>> runs = {
        {"--colour"},
        {"110", "95", "100"},
        {"49", "95", "100", "80"},
        with({"--criterion", "7"}),
        with({"--notes", folder.file("absent.txt")}),
        with({"--output", "/dev/full"}),
        with({"--chart", "/dev/full/chart.svg"}),
        with({"--pdf", folder.file("absent/case.pdf")}),
        {"--batch", folder.file("absent.csv")},
        {"--batch", folder.file("failing.csv"), "--csv", folder.file("results.csv")},
        {"--batch", Cases, "--csv", Cases},
    };
    for (const std::vector<std::string>& arguments : runs) {
        const ProcessOutcome run = RunReportTool(arguments);
        SCOPED_TRACE(run.err);
        EXPECT_NE(run.exitStatus, 0);
        EXPECT_EQ(run.err.rfind("brelvox-report: ", 0), 0u);
    }
}

// AddressSanitizer reserves more address space than any limit allows: what follows needs
// a limit.
#if !defined(__SANITIZE_ADDRESS__)

// A batch file whose header and ids are padded with zero bytes held by no disk block: the
// file is sparse.
struct SparseBatch {
    off_t headerPadding = 0;
    int cases = 1;
    off_t idBytes = 0;
};

void WriteSparseBatch(const std::string& path, const SparseBatch& batch)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const auto write = [fd](const std::string& bytes) {
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    };
    const auto pad = [fd](off_t bytes) { ASSERT_GE(::lseek(fd, bytes, SEEK_CUR), 0); };
    write("id,VC,PO,WM,PS");
    pad(batch.headerPadding);
    write("\n");
    for (int i = 0; i < batch.cases; ++i) {
        write("P");
        pad(batch.idBytes);
        write(",110,95,100,80\n");
    }
    ::close(fd);
}

ProcessOutcome RunBatch(const ScratchFolder& folder, const std::string& table, long room)
{
    ProcessOptions limited;
    limited.addressSpaceLimit = room;
    limited.workingFolder = folder.path();
    return RunReportTool({"--batch", "cases.csv", "--csv", table}, limited);
}

// The least address space, to 16 MiB, in which the tool analyses the batch.
long RoomFor(const ScratchFolder& folder, const SparseBatch& batch, const std::string& table)
{
    WriteSparseBatch(folder.file("cases.csv"), batch);
    long room = 64L << 20;
    while (room < (4096L << 20) && RunBatch(folder, table, room).exitStatus != 0)
        room += 16L << 20;
    for (const std::string& name : folder.fileNames())
        fs::remove(folder.file(name));
    return room;
}

// Memory that runs out ends the run with a message and a status, not with an abort: the
// longest id a batch file may hold, with room for little more than the tool needs. A field
// or a header of 200 MB is refused with its line once its record passes the longest,
// whatever the rest of the file holds, within little more room than the tool needs for one
// case. Cases with ids near the longest are analysed in the room that one of them needs,
// however many there are and however many cores.
TEST(ToolConventions, MemoryStaysBoundedAndMemoryThatRunsOutEndsTheRunWithAMessage)
{
    const SparseBatch oneShortCase;
    const off_t nearLongest = static_cast<off_t>(LongestCsvRecord) - 100;
    const std::string tooLong = "the record holds more than 4 MiB, more than any case needs (a "
                                "field that lacks its closing double quote takes in the rest "
                                "of the file)\n";
    const struct {
        const char* rule;
        SparseBatch batch;
        SparseBatch measured; // the batch whose room is given
        long roomBeyond;
        std::string table; // the disk is spared the table of long ids
        int status;
        std::string message; // after "brelvox-report: "
    } rows[] = {
        {"the longest id in too little room", {0, 1, nearLongest}, oneShortCase, 16L << 20,
         "results.csv", 3, "not enough memory; the run stopped and replaced no file\n"},
        {"an id of 200 MB", {0, 1, 200L << 20}, oneShortCase, 64L << 20, "results.csv", 2,
         "cases.csv, line 2: " + tooLong},
        {"a header of 200 MB", {200L << 20, 1, 0}, oneShortCase, 64L << 20, "results.csv", 2,
         "cases.csv, line 1: " + tooLong},
        {"a hundred ids near the longest", {0, 100, nearLongest}, {0, 1, nearLongest}, 0,
         "/dev/null", 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        ScratchFolder folder;
        const long room = RoomFor(folder, row.measured, row.table) + row.roomBeyond;
        WriteSparseBatch(folder.file("cases.csv"), row.batch);
        const ProcessOutcome run = RunBatch(folder, row.table, room);
        EXPECT_EQ(run.exitStatus, row.status);
        EXPECT_EQ(run.err, row.message.empty() ? "" : "brelvox-report: " + row.message);
        EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"cases.csv"});
    }
}

#endif

} // namespace
