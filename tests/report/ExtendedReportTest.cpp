#include "report/ExtendedReport.h"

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
    AppendExtendedReport(lines, battery, basis, Scores, ExtendedAnalyser(battery).analyse(Scores),
                         decimalMark);
    return lines.lines();
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The numbers are those of the hand-worked case, rounded as printed.
TEST(ExtendedReport, PrintsEachTableAsTheBasisChoosesWithTheDecimalMark)
{
    const struct {
        const char* rule;
        bool reliabilities;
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
        const std::string text = Joined(Section(HandBattery(c.reliabilities), c.basis));
        for (const std::string& piece : c.present)
            EXPECT_NE(text.find(piece), std::string::npos) << c.rule << ": " << piece;
        for (const std::string& piece : c.absent)
            EXPECT_EQ(text.find(piece), std::string::npos) << c.rule << ": " << piece;
    }
}

} // namespace
