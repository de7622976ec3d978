/*
 * Pins the words, numbers and marks that the profile chart shows for an analysed WAIS-III case,
 * without drawing anything. ChartOf takes the scores through the analysis and the composition, and
 * the tests read the points, lines and caption of the result. Most expectations are literal
 * values; one test instead derives the expected marks from the analysis result, so that the two
 * cannot drift apart.
 */
#include "chart/ProfileChartContent.h"

#include "support/Cases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Scores come in the order VC, PO, WM, PS. The criterion is an index into the criteria, not a
// percentage: 0 stands for 25%, 1 for one SD and 4 for 5%.
ProfileChartContent ChartOf(std::array<double, 4> scores, int criterion, DeviationBasis basis,
                            std::string_view decimalMark = ".")
{
    const CaseInput input = CaseOf(scores, criterion, basis);
    return ComposeProfileChart(input, AnalyseCase(Wais3Battery(), Wais3Norms(), input),
                               decimalMark);
}

// Counts marks, not findings: an abnormal difference is marked on both of its Indices and would
// count as two.
int Marks(const ProfileChartContent& chart, ChartMarkKind kind)
{
    int count = 0;
    for (const ChartPoint& point : chart.points)
        for (const ChartMark& mark : point.marks)
            count += mark.kind == kind ? 1 : 0;
    return count;
}

std::vector<std::string> CaptionTexts(const ProfileChartContent& chart)
{
    std::vector<std::string> texts;
    for (const ChartCaptionLine& line : chart.caption)
        texts.push_back(line.text);
    return texts;
}

TEST(ProfileChartContent, WorkedExampleUnderTheCaseMeanHasNoMarks)
{
    const ProfileChartContent chart =
        ChartOf({110, 95, 100, 80}, 4, DeviationBasis::ComparisonToMean);
    EXPECT_EQ(chart.title, "Brelvox: Analysis of WAIS-III Index Scores \u2014 abnormal: less "
                           "than 5% of normal population");
    const std::array<const char*, 4> scores = {"110", "95", "100", "80"};
    // The share of the population below each score, from z = (score - 100) / 15. For 110, z =
    // 0.667 gives 74.75%; for 80, z = -1.333 gives 9.12%.
    const std::array<const char*, 4> percents = {"74.75% lower", "36.94% lower", "50.00% lower",
                                                 "9.12% lower"};
    for (int i = 0; i < IndexCount; ++i) {
        EXPECT_EQ(chart.points[i].abbreviation, IndexNames[i].abbreviation);
        EXPECT_EQ(chart.points[i].scoreLabel, scores[i]);
        EXPECT_EQ(chart.points[i].percentLabel, percents[i]);
        EXPECT_TRUE(chart.points[i].marks.empty());
    }
    EXPECT_EQ(chart.lines[0].score, 100.0);
    // The case mean is (110 + 95 + 100 + 80) / 4 = 96.25, which a double holds exactly, so plain
    // equality will do.
    EXPECT_EQ(chart.lines[1].score, 96.25);
    EXPECT_EQ(chart.lines[1].label, "Case mean 96.25");
    // 15 * 1.644854 = 24.67281, which puts the line at 75.32719. The line keeps that full value
    // and its label rounds it to 75.33.
    EXPECT_DOUBLE_EQ(chart.lines[2].score, 100.0 + 15.0 * -1.644854);
    EXPECT_EQ(chart.lines[2].label, "Low cut-off 75.33\n5% of normal population");
    // With nothing to mark, the caption still says so, in one sentence for the scores and one for
    // the deviations.
    EXPECT_EQ(CaptionTexts(chart),
              (std::vector<std::string>{"No score is abnormally low (below 75.33).",
                                        "No deviation from the case's mean is abnormal."}));
}

// The subtitle names the basis in the chart's own words, not the worksheet item's
// "individuals'", which would read as a group's mean.
TEST(ProfileChartContent, SubtitleSpeaksOfTheCasesOwnMean)
{
    const ProfileChartContent mean = ChartOf({110, 95, 100, 80}, 4, DeviationBasis::ComparisonToMean);
    // rfind from position 0 can match at the very start alone, so this is a test of the prefix,
    // and the rest of the subtitle stays open.
    EXPECT_EQ(mean.subtitle.rfind("Each Index compared with the case's own mean. Each point:", 0),
              0u)
        << mean.subtitle;
    const ProfileChartContent pairwise =
        ChartOf({110, 95, 100, 80}, 4, DeviationBasis::PairwiseComparisons);
    EXPECT_EQ(pairwise.subtitle.rfind("The Indices compared pairwise. Each point:", 0), 0u)
        << pairwise.subtitle;
    EXPECT_EQ(mean.subtitle.find("individuals"), std::string::npos);
}

TEST(ProfileChartContent, PairwiseMarksTheLowScoreAndBothEndsOfTheDifference)
{
    // Criterion 4: VC 75 is abnormally low and VC-WM (-25) is abnormal; PO 76 is neither.
    const ProfileChartContent chart =
        ChartOf({75, 76, 100, 100}, 4, DeviationBasis::PairwiseComparisons);
    // Reduces a point's marks to kind and number, in the order in which the chart lists them. A
    // low score has no number of its own and carries 0.
    const auto kinds = [&](int index) {
        std::vector<std::pair<ChartMarkKind, int>> marks;
        for (const ChartMark& mark : chart.points[index].marks)
            marks.emplace_back(mark.kind, mark.number);
        return marks;
    };
    using Marks = std::vector<std::pair<ChartMarkKind, int>>;
    // Within this test Marks is the list type declared above, which hides the counting function of
    // the same name. The comparison is ordered: the low score comes before the difference.
    EXPECT_EQ(kinds(VC), (Marks{{ChartMarkKind::LowScore, 0}, {ChartMarkKind::Difference, 1}}));
    EXPECT_EQ(kinds(PO), Marks{});
    EXPECT_EQ(kinds(WM), (Marks{{ChartMarkKind::Difference, 1}}));
    // VC lies 25 points below PS as well as below WM, yet PS has no mark: how large a difference
    // must be to count depends on the pair.
    EXPECT_EQ(kinds(PS), Marks{});

    ASSERT_EQ(chart.caption.size(), 2u);
    EXPECT_TRUE(chart.caption[0].marked);
    EXPECT_EQ(chart.caption[0].mark.kind, ChartMarkKind::LowScore);
    EXPECT_EQ(chart.caption[0].text,
              "Abnormally low score (below 75.33): VC 75, 4.78% score lower");
    EXPECT_TRUE(chart.caption[1].marked);
    // The same number stands on the points of VC and WM and ties them to this caption line.
    EXPECT_EQ(chart.caption[1].mark.number, 1);
    EXPECT_EQ(chart.caption[1].text.rfind("Abnormal difference: VC minus WM = -25, larger in ", 0),
              0u)
        << chart.caption[1].text;
}

TEST(ProfileChartContent, DeviationMarksUnderTheCaseMean)
{
    // Criterion 0 (25%): VC +13.75 and PS -16.25 deviate abnormally; PS 80 is also low.
    const ProfileChartContent chart =
        ChartOf({110, 95, 100, 80}, 0, DeviationBasis::ComparisonToMean);
    EXPECT_EQ(Marks(chart, ChartMarkKind::Deviation), 2);
    EXPECT_EQ(chart.points[VC].marks.size(), 1u);
    // PS has one mark for the low score, as 80 is under the 25% cut-off of about 89.88, and one
    // for the deviation. VC deviates too but is high, so it has one.
    EXPECT_EQ(chart.points[PS].marks.size(), 2u);
    EXPECT_EQ(CaptionTexts(chart)[1],
              "Abnormal deviation from the case's mean: VC +13.75, larger in 8.254% of the "
              "population; PS -16.25, larger in 7.245% of the population");
}

// A deviation or a difference beside a rounding tie reads in the caption as the report
// prints it, not as the analysis's double of it would round.
TEST(ProfileChartContent, DeviationsAndDifferencesBesideATieReadAsTheReportPrintsThem)
{
    // Worked in decimals, both values are exact ties: 50.63 - 470.38 / 4 = -66.965 and 114.035 -
    // 50.01 = 64.025. The rule says on which side of the tie the value falls, and so why the last
    // digit is 6 and not 7, or 2 and not 3.
    const struct {
        const char* rule;
        std::array<double, 4> scores;
        DeviationBasis basis;
        std::string caption;
    } cases[] = {
        {"WM less the mean, a little more than -66.965", {138.04, 147.6, 50.63, 134.11},
         DeviationBasis::ComparisonToMean, "WM -66.96, larger in"},
        {"VC less PO, a little less than 64.025", {114.035, 50.01, 100, 100},
         DeviationBasis::PairwiseComparisons, "Abnormal difference: VC minus PO = 64.02, larger in"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> captions = CaptionTexts(ChartOf(c.scores, 5, c.basis));
        // Looks through all the caption lines, so the test does not depend on where the line
        // stands.
        EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [&](const std::string& text) {
            return text.find(c.caption) != std::string::npos;
        })) << c.rule;
    }
}

// The chart marks what the analysis marked, and nothing else: a low score on its point, a
// deviation on its Index, a difference on both of its Indices.
TEST(ProfileChartContent, MarksExactlyWhatTheAnalysisMarked)
{
    const std::array<double, 4> cases[] = {
        {110, 95, 100, 80}, {75, 76, 100, 100}, {130, 100, 100, 100}, {54, 150, 54, 150}};
    for (const auto& scores : cases)
        for (const DeviationBasis basis :
             {DeviationBasis::PairwiseComparisons, DeviationBasis::ComparisonToMean}) {
            const CaseInput input = CaseOf(scores, 2, basis);
            const AnalysisResult result = AnalyseCase(Wais3Battery(), Wais3Norms(), input);
            const ProfileChartContent chart = ComposeProfileChart(input, result, ".");
            for (int i = 0; i < IndexCount; ++i) {
                // The slots follow the numeric values of ChartMarkKind: low score, deviation,
                // difference. The marks are counted below by casting the kind to an index, so
                // reordering that enumeration would break the comparison.
                std::array<int, 3> expected = {result.abnormallyLow[i], 0, 0};
                // One basis fills one slot and leaves the other at 0, so a mark that belongs to
                // the other basis fails the test. Under pairwise comparison an Index takes part in
                // three pairs and can collect up to three marks.
                if (basis == DeviationBasis::ComparisonToMean)
                    expected[1] = result.abnormalDeviations[i];
                else
                    for (int k = 0; k < PairCount; ++k)
                        expected[2] += result.abnormalDifferences[k] &&
                                       (IndexPairs[k].first == i || IndexPairs[k].second == i);
                std::array<int, 3> marked = {};
                for (const ChartMark& mark : chart.points[i].marks)
                    ++marked[static_cast<int>(mark.kind)];
                EXPECT_EQ(marked, expected) << "Index " << i << " of " << scores[0] << ", "
                                            << scores[1] << ", " << scores[2] << ", " << scores[3];
            }
        }
}

// A percentage that rounds to nothing at the chart's three decimals would read as "nobody";
// it reads as less than the least the chart can show, with the regional decimal mark.
TEST(ProfileChartContent, PercentagesTooSmallToShowReadAsLessThanTheLeastShown)
{
    for (const char* mark : {".", ","}) {
        SCOPED_TRACE(mark);
        const ProfileChartContent chart =
            ChartOf({50, 75, 100, 125}, 0, DeviationBasis::PairwiseComparisons, mark);
        const std::vector<std::string> texts = CaptionTexts(chart);
        // One line for the low scores and one for each of the six differences. VC minus PO is at
        // 1, so VC minus WM and VC minus PS are at 2 and 3.
        ASSERT_EQ(texts.size(), 7u);
        const std::string m = mark;
        EXPECT_EQ(texts[2], "Abnormal difference: VC minus WM = -50, larger in 0" + m +
                                "007% of the population");
        // Below 0.0005 a percentage would round to 0.000 at three decimals. The 0.007 of the line
        // before is still large enough to be printed as it is.
        EXPECT_EQ(texts[3], "Abnormal difference: VC minus PS = -75, larger in < 0" + m +
                                "001% of the population");
    }
    // The case mean is exactly 100, so the two outer scores deviate by the same 50 points in
    // opposite directions. The sign is printed for both.
    const ProfileChartContent deviations =
        ChartOf({50, 100, 100, 150}, 1, DeviationBasis::ComparisonToMean);
    EXPECT_EQ(CaptionTexts(deviations)[1],
              "Abnormal deviation from the case's mean: VC -50.00, larger in < 0.001% of the "
              "population; PS +50.00, larger in < 0.001% of the population");
}

TEST(ProfileChartContent, CriterionOneNamesItsCutoffAtOneStandardDeviation)
{
    const ProfileChartContent chart =
        ChartOf({85, 84, 100, 100}, 1, DeviationBasis::PairwiseComparisons);
    // 100 - 15 * 1 is exact, so this cut-off is compared and printed without decimals, unlike the
    // 75.33 of criterion 4.
    EXPECT_EQ(chart.lines[2].score, 85.0);
    EXPECT_EQ(chart.lines[2].label,
              "Low cut-off 85\n15.87% of normal population (corresponds to one SD)");
    // 85 lies on the cut-off and is not low; 84 is.
    EXPECT_TRUE(chart.points[VC].marks.empty());
    // A single mark, for the low score: the 16 points between PO and WM or PS are not enough for a
    // difference mark at this criterion.
    EXPECT_EQ(chart.points[PO].marks.size(), 1u);
}

TEST(ProfileChartContent, RegionalDecimalMarkInEveryNumber)
{
    const ProfileChartContent chart =
        ChartOf({97.5, 95, 100, 80}, 4, DeviationBasis::ComparisonToMean, ",");
    EXPECT_EQ(chart.points[VC].scoreLabel, "97,5");
    EXPECT_EQ(chart.points[WM].percentLabel, "50,00% lower");
    // The mean is 372.5 / 4 = 93.125, a tie that a double holds exactly. It is rounded up to
    // 93,13; rounding to the even digit would give 93,12.
    EXPECT_EQ(chart.lines[1].label, "Case mean 93,13");
    EXPECT_EQ(chart.lines[2].label, "Low cut-off 75,33\n5% of normal population");
}

} // namespace
