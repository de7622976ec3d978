/*
 * Runs the report tool with and without --extended and checks what the option adds to the printed
 * report, the SVG chart and the batch table. The one-case test compares an extended run with a
 * plain run of the same arguments, so the ordinary report must come through unchanged in front of
 * the new section. Whether the battery states reliabilities decides the rest: confidence limits
 * and reliable differences need them, the profile and shape figures do not. The batch tests read
 * the table back by column name through ResultRowsOf and hold it against the rounded figures of
 * the one-case section.
 */
#include "ReportTool.h"
#include "ResultsTable.h"

#include "support/GoldenReports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Wais3File = EXAMPLES_DIR "/wais3.brelvox.toml";
const std::string FiveIndices = BRELVOX_BATTERY_DIR "/five_indices.brelvox.toml";
const std::string FiveReliable = BRELVOX_BATTERY_DIR "/five_indices_reliable.brelvox.toml";
const std::string SectionStart = "\n\n RELIABILITY AND PROFILE ANALYSES:\n";
const std::string NeedReliabilities = " Confidence limits and reliable differences need";

// The WAIS-III's own file with made-up reliabilities: still the built-in WAIS-III.
std::string Wais3WithReliabilities(const ScratchFolder& folder)
{
    std::string text = ReadBytes(Wais3File);
    // The text is matched with its exact spacing, so an entry written otherwise in the example
    // file would get no reliability. The replacement puts a comma where the closing brace stood,
    // so the search from `at + 1` cannot find the same entry again and the loop ends after the
    // last one.
    const std::string highest = "highest = 150 }";
    for (std::size_t at = text.find(highest); at != std::string::npos;
         at = text.find(highest, at + 1))
        text.replace(at, highest.size(), "highest = 150, reliability = 0.9 }");
    const std::string path = folder.file("wais3-reliable.brelvox.toml");
    WriteBytes(path, text);
    return path;
}

std::vector<std::string> With(std::vector<std::string> arguments, const std::string& more)
{
    // The option goes in front, ahead of a row's own options and its scores.
    arguments.insert(arguments.begin(), more);
    return arguments;
}

TEST(ExtendedCommand, AddsItsSectionAfterAnUnchangedReport)
{
    ScratchFolder folder;
    const struct {
        const char* rule;
        std::vector<std::string> arguments;
        // Whether the section holds the table of limits. A row must show either that table or the
        // line saying that reliabilities are needed, not both.
        bool limits;
    } cases[] = {
        {"the built-in WAIS-III has no reliabilities", {"110", "95", "100", "80"}, false},
        {"pairwise on the built-in WAIS-III",
         {"--basis", "pairwise", "85", "84", "100", "100"},
         false},
        {"a WAIS-III file with reliabilities",
         {"--battery", Wais3WithReliabilities(folder), "110", "95", "100", "80"},
         true},
        {"a battery without reliabilities",
         {"--battery", FiveIndices, "110", "95", "100", "80", "120"},
         false},
        {"a battery with reliabilities, pairwise",
         {"--basis", "pairwise", "--battery", FiveReliable, "110", "95", "100", "80", "120"},
         true},
    };
    for (const auto& c : cases) {
        const ProcessOutcome plain = RunReportTool(c.arguments);
        const ProcessOutcome extended = RunReportTool(With(c.arguments, "--extended"));
        ASSERT_EQ(plain.exitStatus, 0) << c.rule << ": " << plain.err;
        ASSERT_EQ(extended.exitStatus, 0) << c.rule << ": " << extended.err;
        // This has to stop the test, not just fail it: were the extended output shorter than the
        // plain one, the substr below would throw std::out_of_range.
        ASSERT_EQ(extended.out.compare(0, plain.out.size(), plain.out), 0) << c.rule;
        const std::string section = extended.out.substr(plain.out.size());
        // A reverse search from position 0 can match only at the start, so the section must follow
        // the report's last byte directly.
        EXPECT_EQ(section.rfind(SectionStart, 0), 0u) << c.rule << ":\n" << section;
        EXPECT_EQ(section.find("  Index     Score") != std::string::npos, c.limits) << c.rule;
        EXPECT_EQ(section.find(NeedReliabilities) != std::string::npos, !c.limits) << c.rule;
        EXPECT_NE(section.find("  Shape alone, whatever its level: D^2 ="), std::string::npos)
            << c.rule;
    }
    // The file with reliabilities is the built-in WAIS-III for the report itself.
    EXPECT_EQ(
        RunReportTool({"--battery", Wais3WithReliabilities(folder), "110", "95", "100", "80"}).out,
        GoldenReportText("worked_example_mean.txt"));
}

// The chart carries each Index's 95% interval only when asked and where there are
// reliabilities, and its caption says what the bars are.
TEST(ExtendedCommand, ChartBarsWithReliabilitiesOnly)
{
    ScratchFolder folder;
    // All rows write to this one path, so each run must replace the last chart: the first row's
    // file carries the caption, which would fail the second row if it were left in place.
    const std::string chart = folder.file("chart.svg");
    const struct {
        const char* rule;
        std::vector<std::string> arguments;
        bool bars;
    } cases[] = {
        {"asked for, with reliabilities", {"--extended", "--battery", FiveReliable}, true},
        {"not asked for", {"--battery", FiveReliable}, false},
        {"asked for, without reliabilities", {"--extended", "--battery", FiveIndices}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--chart", chart, "110", "95", "100", "80", "120"});
        const ProcessOutcome run = RunReportTool(arguments);
        ASSERT_EQ(run.exitStatus, 0) << c.rule << ": " << run.err;
        const std::string svg = ReadBytes(chart);
        EXPECT_EQ(svg.find("95% confidence interval") != std::string::npos, c.bars) << c.rule;
    }
}

// The batch's columns hold the numbers the one-case section prints, unrounded.
TEST(ExtendedCommand, BatchAddsTheNamedColumnsWithTheSectionsNumbers)
{
    ScratchFolder folder;
    const std::string cases = folder.file("cases.csv");
    // One case with a distinct profile, one whose scores are all equal, and one with a score that
    // is not a number. The extra column `site` shows that the user's own columns pass through,
    // even for the case that fails.
    WriteBytes(cases, "id,VR,SS,FT,SM,MS,site\n"
                      "a,110,95,100,80,120,north\n"
                      "flat,100,100,100,100,100,south\n"
                      "bad,100,x,100,100,100,east\n");
    const ProcessOutcome run =
        RunReportTool({"--battery", FiveReliable, "--extended", "--batch", cases});
    ASSERT_EQ(run.exitStatus, 1) << run.err; // one case failed its checks
    const std::vector<ResultRow> rows = ResultRowsOf(run.out);
    // The failed case keeps its record in the table, and the indexing of rows 0 to 2 below relies
    // on that.
    ASSERT_EQ(rows.size(), 3u);
    // The table's lines end in CR LF, so the first CR closes the header.
    const std::string header = run.out.substr(0, run.out.find('\r'));
    // The commas at both ends of each searched piece pin whole column names and their neighbours.
    // Columns run by quantity first and by Index within it: the 90% lower limits of all five
    // Indices come before the first upper limit.
    EXPECT_NE(header.find(",differenceBaseRate,VR_ci90Low,SS_ci90Low,FT_ci90Low,SM_ci90Low,"
                          "MS_ci90Low,VR_ci90High,"),
              std::string::npos);
    EXPECT_NE(header.find(",MS_ci95High,VR_SS_differenceP,"), std::string::npos);
    // The pairs of Indices run from VR_SS to SM_MS, and the deviations start right after the last
    // pair.
    EXPECT_NE(header.find(",SM_MS_differenceP,VR_deviationP,"), std::string::npos);
    EXPECT_NE(header.find(",MS_deviationPBonferroni,profileD2,profilePercent,shapeD2,"
                          "shapePercent,site,error"),
              std::string::npos);

    const ResultRow& a = rows[0];
    // As the section prints them: MS 104.24 to 127.76 at 95%; SM's deviation p x 5 0.0001;
    // the profile 8.05 with 15.33%, the shape 7.99 with 9.20%.
    EXPECT_NEAR(std::stod(a.at("MS_ci95Low")), 104.24, 0.005);
    // The limits centre on 116, halfway between 104.24 and 127.76, and not on the score of 120.
    // Each tolerance here is half a unit of the last printed decimal: 0.005 for two decimals,
    // 0.00005 for four.
    EXPECT_NEAR(std::stod(a.at("MS_ci95High")), 127.76, 0.005);
    EXPECT_NEAR(std::stod(a.at("SM_deviationPBonferroni")), 0.0001, 0.00005);
    EXPECT_NEAR(std::stod(a.at("profileD2")), 8.05, 0.005);
    EXPECT_NEAR(std::stod(a.at("profilePercent")), 15.33, 0.005);
    EXPECT_NEAR(std::stod(a.at("shapeD2")), 7.99, 0.005);
    EXPECT_NEAR(std::stod(a.at("shapePercent")), 9.20, 0.005);
    EXPECT_EQ(a.at("site"), "north");

    const ResultRow& flat = rows[1];
    // With every score at 100 no difference or deviation exists, so each p is 1 and the shape's
    // distance is 0. The Bonferroni value must stop at 1, where five times a p of 1 would give 5.
    EXPECT_EQ(flat.at("VR_SS_differenceP"), "1");
    EXPECT_EQ(flat.at("VR_deviationPBonferroni"), "1");
    EXPECT_EQ(flat.at("shapeD2"), "0");
    EXPECT_EQ(flat.at("shapePercent"), "100");

    const ResultRow& bad = rows[2];
    // `at` throws for a column that is not in the table, so these checks tell an empty field from
    // a missing column.
    for (const char* column : {"VR_ci90Low", "VR_SS_differenceP", "profileD2", "shapePercent"})
        EXPECT_EQ(bad.at(column), "") << column;
    EXPECT_EQ(bad.at("site"), "east");
}

TEST(ExtendedCommand, BatchWithoutReliabilitiesLeavesTheirColumnsEmpty)
{
    ScratchFolder folder;
    const std::string cases = folder.file("cases.csv");
    WriteBytes(cases, "id,VC,PO,WM,PS\nx,110,95,100,80\n");
    const ProcessOutcome run = RunReportTool({"--extended", "--batch", cases});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const ResultRow row = ResultRowsOf(run.out).at(0);
    // The header keeps the columns that need reliabilities, and their fields stay empty. The
    // profile and shape columns checked below are filled all the same.
    for (const char* column : {"VC_ci90Low", "PS_ci95High", "VC_PO_differenceP", "WM_deviationP",
                               "PS_deviationPBonferroni"})
        EXPECT_EQ(row.at(column), "") << column;
    // As the WAIS-III's section prints it: 4.51 with 34.10%, the shape 4.36 with 22.55%.
    EXPECT_NEAR(std::stod(row.at("profileD2")), 4.51, 0.005);
    EXPECT_NEAR(std::stod(row.at("profilePercent")), 34.10, 0.005);
    EXPECT_NEAR(std::stod(row.at("shapePercent")), 22.55, 0.005);
    // Without the option the table keeps its columns.
    EXPECT_EQ(RunReportTool({"--batch", cases}).out.find("profileD2"), std::string::npos);
}

} // namespace
