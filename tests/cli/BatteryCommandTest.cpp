/*
 * Runs the report tool with battery files, most of them written to a scratch folder, and checks
 * what a caller sees: exit status, output, error text and the files left behind. The CSV lines
 * keep their "\r" after SplitLines, so the expected lines and patterns for tables end in it. Some
 * expected numbers follow from the normal distribution and can be worked out by hand from the
 * battery's mean, SD and correlations.
 */
#include "ReportTool.h"

#include "support/DecimalCommaLocale.h"
#include "support/GoldenReports.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// EXAMPLES_DIR has to be defined by the build as a string literal, since it is joined to the file
// name at compile time.
const std::string Wais3File = EXAMPLES_DIR "/wais3.brelvox.toml";

// Three Indices on a scale of mean 10 and SD 3, as a clinician would type them.
const std::string ThreeIndices = R"(name = "Trio"
source = "typed for the test"
mean = 10
sd = 3
indices = [
  { name = "Alpha", abbreviation = "AL", lowest = 1, highest = 19 },
  { name = "Beta", abbreviation = "BE", lowest = 1, highest = 19 },
  { name = "Gamma", abbreviation = "GA", lowest = 1, highest = 19 },
]
correlations = [
  [0.5],
  [0.4, 0.3],
]
)";

// Leaves out the source, mean, SD and score limits, which the tool accepts. The test of bad
// batteries cuts this text after 20 characters and replaces its 0.6, so a change here can alter
// what that test feeds the tool.
const std::string TwoIndices = R"(name = "Pair"
indices = [
  { name = "Alpha", abbreviation = "AL" },
  { name = "Beta", abbreviation = "BE" },
]
correlations = [[0.6]]
)";

// Returns the path so that a file can be written in the middle of an argument list.
std::string Written(const ScratchFolder& folder, const std::string& name, const std::string& text)
{
    const std::string path = folder.file(name);
    WriteBytes(path, text);
    return path;
}

TEST(BatteryCommand, TheWais3FileGivesTheBuiltInReportAndTables)
{
    const ProcessOutcome run = RunReportTool({"--battery", Wais3File, "110", "95", "100", "80"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, GoldenReportText("worked_example_mean.txt"));

    const ProcessOutcome rates = RunReportTool({"--battery", Wais3File, "--base-rates"});
    EXPECT_EQ(rates.exitStatus, 0);
    const std::vector<std::string> lines = SplitLines(rates.out);
    // A header, then for each of the seven criteria 0 to 6 four counts of low scores, four of
    // deviations and six of differences: 99 lines.
    ASSERT_EQ(lines.size(), 1u + 7 * (4 + 4 + 6));
    EXPECT_EQ(lines[0], "kind,criterion,count,percent\r");
    EXPECT_EQ(lines[1], "low,0,1,48.56\r");
    EXPECT_EQ(lines.back(), "difference,6,6,0.00\r");
}

TEST(BatteryCommand, ReportNamesTheBatteryItsIndicesItsMatrixAndItsMethod)
{
    ScratchFolder folder;
    const std::string battery = Written(folder, "trio.toml", ThreeIndices);
    const ProcessOutcome run =
        RunReportTool({"--battery", battery, "--basis", "pairwise", "4", "10", "13"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // Worked by hand: a score of 4 is 2 SDs below the mean of 10, and 2.28% lie lower. AL and BE
    // correlate 0.5, so their difference has an SD of 3 times the root of 2 - 2 x 0.5, which is 3;
    // -6 is again 2 SDs, and 4.55% lie beyond that in either direction.
    const std::vector<std::string> expectedLines = {
        "Brelvox.EXE: Analysis of Trio Index Scores",
        " of the 3 Trio Indices.",
        " BATTERY: Trio, 3 Indices; Index scores with mean 10 and SD 3.",
        " Correlations from: typed for the test",
        "         AL    BE",
        "   BE  0.50",
        "   GA  0.40  0.30",
        " Base rates simulated from this matrix: 8,388,608 cases, fixed seed, each within 0.05 "
        "points at 99%.",
        "  Alpha Index                  :      4                 2.28%",
        " Pairwise differences between Trio Indices - percentage of population estimated to",
        " AL minus BE                          -6                          4.550%  ",
        " NUMBER of case's Index scores classified as abnormally low =  1",
    };
    // Whole lines are compared, trailing blanks included, but not their order.
    const std::vector<std::string> lines = SplitLines(run.out);
    for (const std::string& expected : expectedLines)
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

TEST(BatteryCommand, BaseRatesAreEveryCellWithAPointWhateverTheLocale)
{
    ScratchFolder folder;
    std::string reason;
    const std::optional<EnvironmentSettings> comma = DecimalCommaEnvironment(folder.path(), reason);
    const std::string battery = Written(folder, "pair.toml", TwoIndices);
    ProcessOptions options;
    // Where no decimal comma locale can be had, the test still runs, in the ordinary environment.
    if (comma)
        options.environment = *comma;
    const ProcessOutcome run = RunReportTool({"--battery", battery, "--base-rates"}, options);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = SplitLines(run.out);
    // Two Indices have one difference, so each criterion has 2 + 2 + 1 lines: 36 with the header.
    ASSERT_EQ(lines.size(), 1u + 7 * (2 + 2 + 1));
    const std::regex cell("(low|deviation|difference),[0-6],[12],[0-9]+\\.[0-9][0-9]\r");
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], cell)) << lines[i];
    // Two Indices have one difference, exactly normal: 5% of the population beyond 1.96,
    // which the tables meet to their stated 0.05 points.
    const auto fivePercent = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("difference,4,1,", 0) == 0;
    });
    ASSERT_NE(fivePercent, lines.end());
    // The prefix found above is 15 characters long, so the percentage starts there; std::stod
    // stops at the "\r".
    EXPECT_NEAR(std::stod(fivePercent->substr(15)), 5.0, 0.05);
}

TEST(BatteryCommand, BadBatteryOrWrongScoreCountIsToldAndWritesNothing)
{
    ScratchFolder folder;
    const std::string good = Written(folder, "pair.toml", TwoIndices);
    const std::string bad = Written(folder, "bad.toml", TwoIndices.substr(0, 20) + "= =");
    const std::string output = folder.file("report.txt");
    const struct {
        const char* rule;
        std::vector<std::string> arguments;
        std::string message;
    } rows[] = {
        {"bad TOML names the file and the line",
         {"--battery", bad, "--output", output, "100", "100"},
         "brelvox-report: " + bad + ": Line 2 is not valid TOML: "},
        {"a battery that is no battery names the cell",
         {"--battery",
          Written(folder, "one.toml", std::regex_replace(TwoIndices, std::regex("0\\.6"), "1.5")),
          "--output", output, "100", "100"},
         "(row 1, cell 1) is 1.5; a correlation lies strictly between -1 and 1.\n"},
        {"a missing file", {"--battery", folder.file("none.toml"), "100", "100"}, "File not found"},
        {"too few scores",
         {"--battery", good, "--output", output, "100"},
         "brelvox-report: " + good +
             ": Pair has 2 Indices: give one score for each (AL BE), not 1\n"},
    };
    // The message is looked for anywhere in the error text, because some rows give only its
    // beginning or its end.
    for (const auto& row : rows) {
        const ProcessOutcome run = RunReportTool(row.arguments);
        EXPECT_EQ(run.exitStatus, 2) << row.rule;
        EXPECT_EQ(run.out, "") << row.rule;
        EXPECT_NE(run.err.find(row.message), std::string::npos) << row.rule << ": " << run.err;
    }
    // The missing report.txt shows that no output was begun; one.toml was written while the rows
    // were being built.
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"bad.toml", "one.toml", "pair.toml"}));
}

TEST(BatteryCommand, BatchColumnsAreTheBatterysAbbreviations)
{
    ScratchFolder folder;
    const std::string battery = Written(folder, "trio.toml", ThreeIndices);
    // The columns are deliberately not in the battery's order: P1's 13, 4, 10 must come out as AL
    // 4, BE 10, GA 13. P2's BE of 20 is above the highest score of 19.
    const std::string cases = Written(folder, "cases.csv", "id,GA,AL,BE\nP1,13,4,10\nP2,13,4,20\n");
    const ProcessOutcome run = RunReportTool({"--battery", battery, "--batch", cases});
    // One bad case does not stop the batch: its line carries the error in place of results, and
    // the exit status is 1, not the 2 of a refused run.
    EXPECT_EQ(run.exitStatus, 1);
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("id,AL,BE,GA,criterion,basis,AL_percentLower,", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(",AL_BE_difference,AL_GA_difference,BE_GA_difference,"),
              std::string::npos);
    // The 4 and "mean" after the scores are the criterion and basis used when neither option is
    // given.
    EXPECT_EQ(lines[1].rfind("P1,4,10,13,4,mean,", 0), 0u) << lines[1];
    EXPECT_NE(lines[2].find("INPUT ERROR (Beta Index score: 20) The valid range is 1 to 19"),
              std::string::npos)
        << lines[2];
}

} // namespace
