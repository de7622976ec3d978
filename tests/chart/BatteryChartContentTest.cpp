/*
 * Follows one case of a three-Index battery, whose mean is 10 and SD 3, from analysis to chart
 * content. The points and lines stand on the standard-score axis at 100 + 15z, while the labels
 * keep the battery's own scores.
 */
#include "chart/ProfileChartContent.h"
#include "support/TrioBattery.h"

#include <gtest/gtest.h>

namespace {

TEST(BatteryChartContent, ShowsEveryIndexOfTheBatteryOnTheStandardScoreAxis)
{
    // The scores are z = -2, 0 and +1, so the points belong at 70, 100 and 115.
    const CaseInput input{
        {4, 10, 13}, AbnormalityCriterion(4), DeviationBasis::PairwiseComparisons, {}};
    const AnalysisResult result = AnalyseCase(TrioBattery(), TrioSpreads(), input);
    const ProfileChartContent chart = ComposeBatteryProfileChart(TrioBattery(), input, result, ".");

    EXPECT_EQ(chart.title.rfind("Brelvox: Analysis of Trio Index Scores \u2014 abnormal: ", 0), 0u);
    EXPECT_NE(chart.subtitle.find("Shaded: 7 to 13, one SD"), std::string::npos);
    ASSERT_EQ(chart.points.size(), 3u);
    EXPECT_EQ(chart.points[2].abbreviation, "GA");
    EXPECT_EQ(chart.points[2].name, "Gamma");
    // z = -2 stands where a standard score of 70 would; the label keeps the battery's score.
    EXPECT_DOUBLE_EQ(chart.points[0].score, 70.0);
    EXPECT_EQ(chart.points[0].scoreLabel, "4");
    // Low, and the differences from BE (-2 SD of a difference) and GA (-3).
    ASSERT_EQ(chart.points[0].marks.size(), 3u);
    EXPECT_EQ(chart.points[0].marks[0].kind, ChartMarkKind::LowScore);
    EXPECT_EQ(chart.points[0].marks[2].number, 2);
    // BE carries difference 1 alone: it is not low, and its 3 points from GA are not abnormal.
    EXPECT_TRUE(chart.points[1].marks.size() == 1 && chart.points[1].marks[0].number == 1);
    EXPECT_EQ(chart.lines[0].label, "Population mean 10");
    EXPECT_DOUBLE_EQ(chart.lines[0].score, 100.0);
    // 10 - 3 * 1.644854 = 5.065, printed as 5.07 in the battery's units.
    EXPECT_EQ(chart.lines[2].label.rfind("Low cut-off 5.07\n", 0), 0u);
    ASSERT_GE(chart.caption.size(), 2u);
    EXPECT_EQ(chart.caption[1].text.rfind("Abnormal difference: AL minus BE = -6, larger in ", 0),
              0u)
        << chart.caption[1].text;
}

} // namespace
