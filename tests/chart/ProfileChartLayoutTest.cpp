#include "ChartLayoutChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Widths near those of a proportional sans-serif face such as the painter's: narrow
// punctuation and i, l, t; wide m, w and %; capitals wider than small letters.
class ApproximateSans : public ChartTextMeasure {
public:
    double width(const std::string& text, const ChartFont& font) const override
    {
        double ems = 0.0;
        for (const char c : text) {
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
                continue; // a UTF-8 continuation byte: counted with its first byte
            ems += std::strchr(" .,:;'()-/ijlrtf", c) ? 0.3
                   : std::strchr("mwMW%", c)          ? 0.9
                   : c >= 'A' && c <= 'Z'             ? 0.68
                                                      : 0.56;
        }
        return ems * (font.bold ? 1.06 : 1.0) * font.points * ChartMmPerPoint;
    }
    double lineHeight(const ChartFont& font) const override
    {
        return 1.15 * font.points * ChartMmPerPoint;
    }
};

TEST(ProfileChartLayout, CrowdedAndExtremeCasesPlaceNothingOnAnything)
{
    for (const CrowdedChart& crowded : CrowdedCharts()) {
        SCOPED_TRACE(crowded.name);
        const ProfileChartLayout layout = LayOutProfileChart(ChartOf(crowded), ApproximateSans());
        EXPECT_EQ(LayoutFaults(layout), std::vector<std::string>{});
    }
}

// A label moves inwards from the edges of the plot: below a point at the top of the scale,
// above one at the bottom.
// With reliabilities each point carries its 95% interval as a bar, clamped to the axis, and
// every label stands clear of every bar, in the crowded and extreme cases too.
TEST(ProfileChartLayout, ConfidenceBarsStandOnTheirPointsUnderNoLabel)
{
    // Made-up reliabilities, from below the lowest a manual would print for an Index score.
    Battery reliable = Wais3Battery();
    const double reliabilities[] = {0.7, 0.8, 0.9, 0.95};
    for (std::size_t i = 0; i < 4; ++i)
        reliable.indices[i].reliability = reliabilities[i];
    for (const CrowdedChart& crowded : CrowdedCharts()) {
        SCOPED_TRACE(crowded.name);
        ProfileChartContent chart = ChartOf(crowded);
        AddConfidenceBars(chart, reliable, {crowded.scores.begin(), crowded.scores.end()});
        EXPECT_EQ(chart.caption.back().text,
                  "Bars: each Index's 95% confidence interval, around its estimated true score.");
        const ProfileChartLayout layout = LayOutProfileChart(chart, ApproximateSans());
        EXPECT_EQ(LayoutFaults(layout), std::vector<std::string>{});
        ASSERT_EQ(layout.bars.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& [top, bottom] = layout.bars[i];
            EXPECT_EQ(top.x, layout.points[i].x);
            EXPECT_EQ(bottom.x, layout.points[i].x);
            EXPECT_LT(top.y, bottom.y);
            EXPECT_GE(top.y, layout.plot.top);
            EXPECT_LE(bottom.y, layout.plot.bottom());
        }
    }
    // Without reliabilities there is nothing to draw and nothing to say.
    ProfileChartContent plain = ChartOf(CrowdedCharts().front());
    const std::size_t captionLines = plain.caption.size();
    AddConfidenceBars(plain, Wais3Battery(), {150, 150, 150, 150});
    EXPECT_EQ(plain.caption.size(), captionLines);
    EXPECT_TRUE(LayOutProfileChart(plain, ApproximateSans()).bars.empty());
}

TEST(ProfileChartLayout, LabelsAtTheEdgesMoveInwards)
{
    const auto layoutOf = [](std::array<double, IndexCount> scores) {
        return LayOutProfileChart(ChartOf({"", scores, 0, DeviationBasis::PairwiseComparisons}),
                                  ApproximateSans());
    };
    const ProfileChartLayout top = layoutOf({150, 150, 150, 150});
    const ProfileChartLayout bottom = layoutOf({50, 50, 50, 54});
    for (int i = 0; i < IndexCount; ++i)
        EXPECT_GT(top.pointLabels[i].box.top, top.points[i].y) << IndexNames[i].abbreviation;
    // PS, whose lowest score is 54, has room beside its point.
    for (int i = 0; i < PS; ++i)
        EXPECT_LT(bottom.pointLabels[i].box.bottom(), bottom.points[i].y)
            << IndexNames[i].abbreviation;
}

TEST(ProfileChartLayout, SeveralDifferencesOnOneIndexStandInOneRowAfterTheScore)
{
    // A staircase at criterion 0: every difference is abnormal, three on each Index.
    const ProfileChartLayout layout = LayOutProfileChart(
        ChartOf({"", {50, 75, 100, 125}, 0, DeviationBasis::PairwiseComparisons}),
        ApproximateSans());
    for (const PointLabel& label : layout.pointLabels) {
        ASSERT_GE(label.marks.size(), 3u);
        for (std::size_t m = 1; m < label.marks.size(); ++m) {
            EXPECT_EQ(label.marks[m].box.top, label.marks[0].box.top);
            EXPECT_GT(label.marks[m].box.left, label.marks[m - 1].box.right());
        }
        EXPECT_GT(label.marks[0].box.left, label.score.box.right());
    }
    EXPECT_EQ(layout.caption.size(), 7u);
}

// A mark high above a point would read as another score on the axis: PO's deviation
// mark at 112 stood where 128 is. It stands on its score's line, as near the point as the
// score itself.
TEST(ProfileChartLayout, MarkStandsOnItsScoresLineNotAtAnotherScore)
{
    const ProfileChartLayout layout = LayOutProfileChart(
        ChartOf({"", {85, 112, 94, 71}, 4, DeviationBasis::ComparisonToMean}), ApproximateSans());
    const PointLabel& po = layout.pointLabels[PO];
    ASSERT_EQ(po.marks.size(), 1u);
    EXPECT_NEAR(po.marks[0].box.centreY(), po.score.box.centreY(), 0.01);
    EXPECT_GT(po.marks[0].box.left, po.score.box.right());
    EXPECT_EQ(LayoutFaults(layout), std::vector<std::string>{});
}

TEST(ProfileChartLayout, TheAxisHasItsTitleOverItsNumbers)
{
    const ProfileChartLayout layout = LayOutProfileChart(
        ChartOf({"", {110, 95, 100, 80}, 4, DeviationBasis::ComparisonToMean}), ApproximateSans());
    EXPECT_EQ(layout.axisTitle.text, "Index score");
    EXPECT_LE(layout.axisTitle.box.bottom(), layout.tickLabels.back().box.top);
    EXPECT_LE(layout.axisTitle.box.left, layout.tickLabels.back().box.left);
}

TEST(ProfileChartLayout, TextWrapsInsideThePageAndNothingIsUnderEightPoints)
{
    // Criterion 1 has the longest texts: the title and the cut-off's name wrap.
    const ProfileChartLayout layout = LayOutProfileChart(
        ChartOf({"", {50, 100, 100, 150}, 1, DeviationBasis::ComparisonToMean}), ApproximateSans());
    ASSERT_GE(layout.heading.size(), 3u);
    EXPECT_EQ(layout.heading[0].text, "Brelvox: Analysis of WAIS-III Index Scores \u2014");
    EXPECT_EQ(layout.heading[1].text,
              "abnormal: less than 15.87% of normal population (corresponds to one SD)");
    EXPECT_GE(layout.lineLabels[2].lines.size(), 3u);
    EXPECT_EQ(LayoutFaults(layout), std::vector<std::string>{});
}

} // namespace
