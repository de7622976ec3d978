/*
 * Prints the reliability and profile section for a small battery worked by hand and checks its
 * lines. Section analyses the fixed scores and lays them out for a basis and decimal mark; Holds
 * then looks for an exact line, while Joined makes one text for searching pieces and for failure
 * messages. The last test puts the section under a battery report in the same LineList, to compare
 * how both print one number.
 */
#include "report/ExtendedReport.h"

#include "report/BatteryReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The three Indices of the reliability analysis's hand-worked case (reliabilities 0.9,
// 0.8 and 0.9, scores 120, 95 and 100), as a battery.
Battery HandBattery(bool withReliabilities)
{
    Battery battery;
    battery.name = "Hand";
    battery.indices = {{"Alpha", "A"}, {"Beta", "B"}, {"Gamma", "C"}};
    battery.correlations = {{0.5}, {0.5, 0.5}};
    // Either all three Indices get a reliability or none does; without them the section replaces
    // the limits and differences with one line of explanation.
    if (withReliabilities)
        for (std::size_t i = 0; i < 3; ++i)
            battery.indices[i].reliability = i == 1 ? 0.8 : 0.9;
    return battery;
}

const std::vector<double> Scores = {120, 95, 100};

std::vector<std::string> Section(const Battery& battery, DeviationBasis basis,
                                 std::string_view decimalMark = ".")
{
    LineList lines;
    // Passes a ready analysis, made from the same battery and scores as the printing; the last
    // test uses the overload that takes the scores alone.
    AppendExtendedReport(lines, battery, basis, Scores, ExtendedAnalyser(battery).analyse(Scores),
                         decimalMark);
    return lines.lines();
}

// Ends each line with a line break, so a piece searched for cannot match across two lines.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Needs the whole line to be equal, so a changed column width fails as surely as a changed number.
bool Holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The numbers are those of the hand-worked case, rounded as printed.
TEST(ExtendedReport, PrintsEachTableAsTheBasisChoosesWithTheDecimalMark)
{
    // The band for A: T = 100 + 0.9 x 20 = 118 and SE = 15 sqrt(0.9 x 0.1) = 4.5. The 90% limits
    // are 1.645 x 4.5 = 7.40 either way, 110.60 to 125.40, and the 95% limits 8.82 either way. For
    // B, T = 100 - 0.8 x 5 = 96 and SE = 6, so its band leans up towards the mean.
    const struct {
        const char* rule;
        // The distances need just scores and correlations, so they print either way. In standard
        // deviations from 100 the scores are 4/3, -1/3 and 0, with squares summing to 17/9. With
        // all correlations 0.5 the whole profile gives 2 (17/9 - 1/4) = 3.28, and the shape, taken
        // about the profile's own mean, 2 (17/9 - 1/3) = 3.11 with one degree of freedom less.
        bool reliabilities;
        // Pairwise, A - B has SE = 15 sqrt(2 - 0.9 - 0.8) = 8.22, and 25 is over both critical
        // values, 11.83 and 16.10. To the mean of 105, B deviates by -10 with SE = 15 sqrt(0.2 / 3
        // + 0.4 / 9) = 5. That is two SE and p = 0.0455, but times the three Indices it is 0.1365,
        // above 5%, hence the "no".
        DeviationBasis basis;
        const char* decimalMark;
        std::string line;
    } cases[] = {
        {"the section opens after the report with its heading", true,
         DeviationBasis::PairwiseComparisons, ".", " RELIABILITY AND PROFILE ANALYSES:"},
        {"a band around the true score, 118 for A", true, DeviationBasis::PairwiseComparisons, ".",
         "  A        120.00         0.900       118.00     4.50      110.60 to 125.40      "
         "109.18 to 126.82"},
        {"a band leaning towards the mean, 96 for B's 95", true, DeviationBasis::ComparisonToMean,
         ",",
         "  B         95,00         0,800        96,00     6,00       86,13 to 105,87       "
         "84,24 to 107,76"},
        {"the limits' method with its quantiles", true, DeviationBasis::PairwiseComparisons, ".",
         " Method: T = M + r(x - M), SE = SD sqrt(r(1 - r)); limits T -/+ 1.645 SE (90%), "
         "T -/+ 1.960 SE (95%)."},
        {"a reliable difference", true, DeviationBasis::PairwiseComparisons, ".",
         "  A - B               25.00     8.22          11.83         16.10    0.0023        yes"},
        {"a negative difference within error", true, DeviationBasis::PairwiseComparisons, ".",
         "  B - C               -5.00     8.22          11.83         16.10    0.5428         no"},
        {"a deviation reliable alone but not once corrected", true,
         DeviationBasis::ComparisonToMean, ",",
         "  B         -10,00     5,00           7,20          9,80    0,0455    0,1365         no"},
        {"the deviations' method", true, DeviationBasis::ComparisonToMean, ".",
         " Method: SE = SD sqrt((1 - 2/k)(1 - ri) + sum(1 - rj)/k^2); critical 1.440 and 1.960 "
         "SE; p x k < 5%."},
        {"without reliabilities one line says what they would add", false,
         DeviationBasis::PairwiseComparisons, ".",
         " Confidence limits and reliable differences need reliabilities: a battery file gives one "
         "per Index."},
        {"the profile's distance with or without reliabilities", false,
         DeviationBasis::ComparisonToMean, ",",
         "  Whole profile, level and shape:  D^2 =    3,28, 3 df;  35,07% of the population have a "
         "larger one."},
        {"the shape's distance", true, DeviationBasis::PairwiseComparisons, ".",
         "  Shape alone, whatever its level: D^2 =    3.11, 2 df;  21.11% of the population have a "
         "larger one."},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines =
            Section(HandBattery(c.reliabilities), c.basis, c.decimalMark);
        EXPECT_TRUE(Holds(lines, c.line)) << c.rule << ":\n" << Joined(lines);
    }
}

TEST(ExtendedReport, ShowsOnlyTheTablesOfTheBasisAndTheReliabilities)
{
    // The pieces are the starts of table headings, with their blanks: the run after "Index" tells
    // the limits' table from the deviations' one, and the blanks after "Pair" keep words that
    // merely begin so from matching.
    const struct {
        const char* rule;
        bool reliabilities;
        DeviationBasis basis;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"pairwise: limits and differences",
         true,
         DeviationBasis::PairwiseComparisons,
         {"  Index     Score", "  Pair  "},
         {"  Index  Deviation", "need reliabilities"}},
        {"to the mean: limits and deviations",
         true,
         DeviationBasis::ComparisonToMean,
         {"  Index     Score", "  Index  Deviation"},
         {"  Pair  ", "need reliabilities"}},
        {"without reliabilities: the profile alone",
         false,
         DeviationBasis::ComparisonToMean,
         {"need reliabilities", "  Whole profile"},
         {"  Index     Score", "  Index  Deviation"}},
    };
    for (const auto& c : cases) {
        // Searches the joined text, since the pieces are parts of lines and Holds would not find
        // them.
        const std::string text = Joined(Section(HandBattery(c.reliabilities), c.basis));
        for (const std::string& piece : c.present)
            EXPECT_NE(text.find(piece), std::string::npos) << c.rule << ": " << piece;
        for (const std::string& piece : c.absent)
            EXPECT_EQ(text.find(piece), std::string::npos) << c.rule << ": " << piece;
    }
}

// A deviation or a difference beside a rounding tie prints in the tables as the report above
// them prints it, from the subtraction at extended precision: the analysis's double of
// 147.6 - 50.63 or 114.035 - 50.01 lies on the other side of the tie.
TEST(ExtendedReport, DeviationsAndDifferencesBesideATiePrintAsTheReportAboveThem)
{
    Battery wais3 = Wais3Battery();
    // Gives every Index a reliability so that the tables are printed at all. The standard errors
    // follow from 0.9: 15 sqrt(0.2) = 6.71 for a difference, and 15 sqrt(0.5 x 0.1 + 0.4 / 16) =
    // 4.11 for a deviation among four.
    for (BatteryIndex& index : wais3.indices)
        index.reliability = 0.9;
    // In the first case the scores sum to 470.38, so the mean is 117.595 and WM's deviation is
    // -66.965 on paper, exactly between two printed values. The side the subtraction falls on
    // decides between -66.96 and -66.97; likewise 64.025 between 64.02 and 64.03.
    const struct {
        const char* rule;
        std::vector<double> scores;
        DeviationBasis basis;
        std::string reportLine;
        std::string tableLine;
    } cases[] = {
        {"WM less the mean, a little more than -66.965", {138.04, 147.6, 50.63, 134.11},
         DeviationBasis::ComparisonToMean, " WM minus mean                     -66.96 ",
         "  WM        -66.96     4.11 "},
        {"VC less PO, a little less than 64.025", {114.035, 50.01, 100, 100},
         DeviationBasis::PairwiseComparisons, " VC minus PO                          64 ",
         "  VC - PO             64.02     6.71 "},
    };
    for (const auto& c : cases) {
        const CaseInput input{c.scores, AbnormalityCriterion(5), c.basis, {}};
        LineList lines;
        AppendBatteryReport(lines, "Title", wais3, Wais3Norms(), input,
                            AnalyseCase(wais3, Wais3Norms(), input), ".");
        // Appends to the same list as the report, so one search covers the report's line and the
        // table's line.
        AppendExtendedReport(lines, wais3, c.basis, c.scores, ".");
        // Compares only how a line starts, up to the columns at stake; the percentages and
        // critical values after them are left free.
        for (const std::string& start : {c.reportLine, c.tableLine})
            EXPECT_TRUE(std::any_of(lines.lines().begin(), lines.lines().end(),
                                    [&](const std::string& line) { return line.rfind(start, 0) == 0; }))
                << c.rule << ": " << start << "\n"
                << Joined(lines.lines());
    }
}

} // namespace
