/*
 * Runs the report tool for a single case and checks its exit status, standard output and standard
 * error together. Successful reports are compared whole with golden texts, which some tests first
 * adapt by inserting the echoed notes or by turning decimal points into commas. Rejected scores,
 * unusable notes and wrong usage all end with status 2 and an empty standard output, and differ in
 * what standard error says. The help test reads the printed layout line by line, so a new option
 * or heading has to keep to its columns.
 */
#include "ReportTool.h"

#include "support/DecimalCommaLocale.h"
#include "support/GoldenReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sys/stat.h>

namespace {

constexpr const char* UsageLine = "Usage: brelvox-report [OPTIONS] VC PO WM PS\n";

// Worked example: criterion 4 (5%) and comparison with the case's mean, the defaults.
const std::vector<std::string> WorkedExampleScores = {"110", "95", "100", "80"};

// The user's notes stand between the empty line after the citation and " INPUTS:".
constexpr std::size_t NotesPosition = 8;

TEST(ReportCommand, WorkedExamplePrintsTheReportAgainstTheCaseMean)
{
    const ProcessOutcome run = RunReportTool(WorkedExampleScores);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, GoldenReportText("worked_example_mean.txt"));
    EXPECT_EQ(run.err, "");
}

TEST(ReportCommand, PairwiseUnderOneSdCountsOnlyTheScoreBelowTheCutoff)
{
    // VC = 85 lies exactly on the cutoff of -1 SD and is not counted; PO = 84 is.
    const ProcessOutcome run =
        RunReportTool({"--basis", "pairwise", "--criterion", "1", "85", "84", "100", "100"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, GoldenReportText("pairwise_criterion1.txt"));
    EXPECT_EQ(run.err, "");
}

TEST(ReportCommand, ScoresAreReadAsTheWorksheetReadsThem)
{
    // A leading blank, a blank inside the number and trailing zeros all drop out: "9 5" is read as
    // 95 and "100.000" as 100. The report must therefore equal the one for 110, 95, 100 and 80.
    const ProcessOutcome run = RunReportTool({" 110", "9 5", "100.000", "80"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, GoldenReportText("worked_example_mean.txt"));
}

TEST(ReportCommand, RejectedScoreIsToldOnOneLineAndNothingIsPrinted)
{
    struct Row {
        const char* rule;
        std::vector<std::string> scores;
        std::string message;
    };
    // In the last row 53.5 would fail too, being below the 54 that Processing Speed starts at. Its
    // absence from the message shows that the checks stop at the empty Working Memory field before
    // it.
    const Row rows[] = {
        {"a score below the range names its field and the value",
         {"49", "100", "100", "100"},
         "brelvox-report: INPUT ERROR (Verbal Comprehension Index score: 49.000) "
         "The valid range for WAIS-III Index scores is 50 to 150\n"},
        {"a negative score reaches the range check instead of being taken for an option",
         {"100", "100", "100", "-5"},
         "brelvox-report: INPUT ERROR (Processing Speed Index score: -5.000) "
         "The valid range for WAIS-III Processing Speed Index scores is 54 to 150\n"},
        {"only the first failing field is told, here an empty one",
         {"100", "100", "", "53.5"},
         "brelvox-report: INPUT ERROR (Working Memory Index score:) "
         "Data have not been entered in this field.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        const ProcessOutcome run = RunReportTool(row.scores);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, row.message);
    }
}

TEST(ReportCommand, NotesFileLinesAreEchoedUnderTheLabel)
{
    struct Row {
        const char* rule;
        std::string fileText;
        std::vector<std::string> echo;
    };
    // " User's Notes: " is 15 characters long, so further lines of the notes start under the first
    // line's text.
    const std::string indent(15, ' ');
    // Each echo closes with a line of one blank. A line end at the end of the file adds no further
    // line: the three CR LF lines give three lines of notes, just as the text without a final line
    // end gives one.
    const Row rows[] = {
        {"one line without a final line end",
         "Seen after a fall",
         {" User's Notes: Seen after a fall", " "}},
        {"three CR LF lines, further lines indented, UTF-8 kept as written",
         "Retest in Zürich\r\nSecond session\r\nHand injury\r\n",
         {" User's Notes: Retest in Zürich", indent + "Second session", indent + "Hand injury",
          " "}},
        {"a lone CR ends a line, as it ends a record of the batch file",
         "Older editor\rSecond line\r",
         {" User's Notes: Older editor", indent + "Second line", " "}},
    };
    ScratchFolder folder;
    const std::string notesPath = folder.file("notes.txt");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        WriteBytes(notesPath, row.fileText);
        // The golden lines are read anew for each row, because the insertion below changes them.
        std::vector<std::string> expected = GoldenReportLines("worked_example_mean.txt");
        expected.insert(expected.begin() + NotesPosition, row.echo.begin(), row.echo.end());

        const ProcessOutcome run = RunReportTool({"--notes", notesPath, "110", "95", "100", "80"});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out, JoinLines(expected, "\n"));
    }
}

// Notes come from a text file of a few lines; anything else is refused at once, before it
// can keep the tool waiting or fill its memory.
TEST(ReportCommand, UnusableNotesFileIsRefusedAndNothingIsPrinted)
{
    ScratchFolder folder;
    const std::string fifo = folder.file("notes.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string longest = folder.file("longest.txt");
    // 64 * 1024 is 65536 bytes, the largest file still read. The next file is one byte longer and
    // must be refused, so the two pin the bound from both sides.
    WriteBytes(longest, std::string(64 * 1024, 'n'));
    const std::string tooLong = folder.file("too-long.txt");
    WriteBytes(tooLong, std::string(64 * 1024 + 1, 'n'));
    struct Row {
        const char* rule;
        std::string path;
        std::string message; // empty: the notes are read
    };
    const std::string notRegular =
        ": not a regular file (a folder, a device or the like), which is not read\n";
    const Row rows[] = {
        {"a missing file", folder.file("absent.txt"), ": File not found\n"},
        {"a FIFO nobody writes to", fifo, notRegular},
        {"an endless device", "/dev/zero", notRegular},
        {"a folder", folder.path(), notRegular},
        {"a file past the bound", tooLong,
         ": longer than 65536 bytes, which no notes file is (the worksheet's notes hold 250 "
         "characters); it is not read\n"},
        {"a file at the bound", longest, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        ProcessOptions options;
        // A tool that opened the FIFO and waited for a writer, or read /dev/zero to its end, would
        // never finish by itself, so these runs get a time limit.
        options.timeLimitSeconds = 10;
        const ProcessOutcome run =
            RunReportTool({"--notes", row.path, "110", "95", "100", "80"}, options);
        // An empty message marks the one file that is accepted. Its report is checked only for the
        // start of the echoed notes, and the checks for a refusal are skipped.
        if (row.message.empty()) {
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            EXPECT_NE(run.out.find(" User's Notes: nnnn"), std::string::npos);
            continue;
        }
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "brelvox-report: " + row.path + row.message);
    }
}

TEST(ReportCommand, RegionalDecimalCommaMarksEveryNumber)
{
    ScratchFolder folder;
    std::string reason;
    const auto commaSettings = DecimalCommaEnvironment(folder.path(), reason);
    // A machine without a usable comma locale skips the test with the reason instead of failing
    // it.
    if (!commaSettings)
        GTEST_SKIP() << reason;

    ProcessOptions options;
    options.environment = *commaSettings;
    const ProcessOutcome run = RunReportTool(WorkedExampleScores, options);

    // Every fixed text of this report is free of a digit, point, digit sequence.
    const std::string expected = std::regex_replace(GoldenReportText("worked_example_mean.txt"),
                                                    std::regex("([0-9])\\.([0-9])"), "$1,$2");
    EXPECT_EQ(run.exitStatus, 0);
    // The mean is 385 / 4 = 96.25. Finding it with a comma proves that the locale took effect,
    // apart from the comparison with the rewritten golden text.
    EXPECT_NE(run.out.find("\n Case's Index score mean = 96,25 \n"), std::string::npos);
    EXPECT_EQ(run.out, expected);
}

// A reader finds each option under its mode, with its description in one column and
// nothing wedged between the two.
TEST(ReportCommand, HelpPrintsTheUsageAndTheOptionsByMode)
{
    const ProcessOutcome run = RunReportTool({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("Brelvox: Analysis of WAIS-III Index Scores\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(UsageLine), std::string::npos);
    EXPECT_EQ(run.out.find("Excludes"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Needs"), std::string::npos) << run.out;

    // Each mode's heading, in this order, with the options that the mode alone uses.
    const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
        {"Every case:", {"--criterion", "--basis"}},
        {"One case's report:", {"VC", "PO", "WM", "PS", "--notes", "--output"}},
        {"Chart (with VC PO WM PS):", {"--chart"}},
        {"Case file (with VC PO WM PS):", {"--pdf"}},
        {"Batch (in place of VC PO WM PS):", {"--batch", "--csv", "--reports"}},
        {"The program:", {"-h,--help", "--version"}},
    };
    // `from` moves forward with each heading and is not set back, so a heading that comes earlier
    // than its place in the list is not found. The options are searched from their heading
    // onwards, so one listed only above it fails.
    std::size_t from = 0;
    for (const auto& [heading, options] : groups) {
        from = run.out.find("\n" + heading + "\n", from);
        ASSERT_NE(from, std::string::npos) << heading;
        for (const std::string& option : options)
            EXPECT_NE(run.out.find("\n  " + option + " ", from), std::string::npos) << option;
    }

    // Every line after the first option is an option, a heading, a blank line or the
    // continuation of a description, and every description starts in the same column.
    const auto descriptionColumn = [](const std::string& line) {
        // An option's line has exactly two blanks before its name, and the name ends at the next
        // two blanks together. In "  --csv  Table" these stand at 7 and the description starts at
        // column 9. A continuation line has no name, so its first character that is not a blank
        // counts.
        const bool namesAnOption = line.rfind("  ", 0) == 0 && line[2] != ' ';
        return line.find_first_not_of(' ', namesAnOption ? line.find("  ", 2) : 0);
    };
    const std::vector<std::string> lines = SplitLines(run.out);
    // The usage text above the options has no such columns, so the check starts at the first line
    // that begins with an option.
    auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& text) {
        return text.rfind("  --", 0) == 0;
    });
    ASSERT_NE(line, lines.end());
    const std::size_t column = descriptionColumn(*line);
    for (; line != lines.end(); ++line) {
        // Any line that ends in a colon is taken for a heading and left out of the column check.
        if (line->empty() || line->back() == ':')
            continue;
        EXPECT_LE(line->size(), 80u) << *line;
        EXPECT_EQ(descriptionColumn(*line), column) << *line;
    }
}

TEST(ReportCommand, VersionPrintsTheNameAndVersion)
{
    const ProcessOutcome run = RunReportTool({"--version"});
    EXPECT_EQ(run.exitStatus, 0);
    // regex_match must cover the whole output, line end included. The version needs at least two
    // numbers: "1.2" and "1.2.3" pass, "1" does not.
    EXPECT_TRUE(std::regex_match(run.out, std::regex("brelvox-report [0-9]+\\.[0-9]+(\\.[0-9]+)*\n")))
        << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(ReportCommand, UsageErrorPrintsTheUsageAndNoReport)
{
    struct Row {
        const char* rule;
        std::vector<std::string> arguments;
    };
    const Row rows[] = {
        {"criterion beyond 6", {"--criterion", "9", "110", "95", "100", "80"}},
        {"unknown basis", {"--basis", "median", "110", "95", "100", "80"}},
        {"three scores", {"110", "95", "100"}},
        {"five scores", {"110", "95", "100", "80", "90"}},
        {"unknown option", {"--colour", "110", "95", "100", "80"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        const ProcessOutcome run = RunReportTool(row.arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        // The status is the same as for a rejected score. The usage line is what sets a usage
        // error apart, since a rejected score prints its message alone.
        EXPECT_NE(run.err.find(UsageLine), std::string::npos) << run.err;
    }
}

} // namespace
