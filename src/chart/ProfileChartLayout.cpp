#include "ProfileChartLayout.h"

#include "ChartStyle.h"
#include "LabelSpread.h"
#include "PointLabelPlacement.h"

#include <algorithm>

namespace {

constexpr double Margin = 4.0;         // mm around everything
constexpr double HeadingGap = 0.8;     // between the title and the subtitle
constexpr double PlotGap = 3.0;        // above the plot, where the top tick's number reaches
constexpr double TickGap = 1.5;        // between a tick's number and the plot
constexpr double LeaderLength = 6.0;   // from the plot's edge to a line's name
constexpr double LineLabelGap = 0.8;   // between the names of two lines
constexpr double LeftPad = 7.0;        // between the plot's left edge and the first point
constexpr double RightPad = 21.0;      // right of the last point: room for its label there
constexpr double FrameClearance = 0.8; // labels stay this far inside the frame
constexpr double IndexLabelGap = 1.0;  // between the plot and the Indices' names
constexpr double NameGap = 2.0;        // between two Indices' names
constexpr double CaptionGap = 2.0;     // between the Indices' names and the caption
constexpr double SymbolGap = 0.6;      // between two marks in a row
constexpr double MarksGap = 1.0;       // between a label's score and its marks
constexpr double CaptionIndent = ChartSymbolSize + 1.6;
constexpr double CaptionEntryGap = 0.4;

constexpr const char* AxisTitle = "Index score";

enum class Alignment { Left, Centre, Right };

// Where a run `width` wide starts when its edge or middle is to stand at `x`.
double AlignedLeft(double x, double width, Alignment alignment)
{
    return alignment == Alignment::Left     ? x
           : alignment == Alignment::Centre ? x - width / 2
                                            : x - width;
}

class ChartLayouter {
public:
    explicit ChartLayouter(const ChartTextMeasure& measure) : m_measure(measure) {}

    double lineHeight(const ChartFont& font) const { return m_measure.lineHeight(font); }
    double width(const std::string& text, const ChartFont& font) const
    {
        return m_measure.width(text, font);
    }
    std::vector<std::string> wrap(const std::string& text, double width,
                                  const ChartFont& font) const
    {
        return WrapChartText(text, width, font, m_measure);
    }

    // `text` with its box's edge or middle at `x`, as `alignment` says.
    PlacedText text(const std::string& text, const ChartFont& font, double x, double top,
                    Alignment alignment = Alignment::Left) const
    {
        const double w = width(text, font);
        return {text, font, {AlignedLeft(x, w, alignment), top, w, lineHeight(font)}};
    }

    // Lines one under the other from `top`; returns where they end.
    double stack(const std::vector<std::string>& lines, const ChartFont& font, double x, double top,
                 std::vector<PlacedText>& placed, Alignment alignment = Alignment::Left) const
    {
        for (const std::string& line : lines) {
            placed.push_back(text(line, font, x, top, alignment));
            top += lineHeight(font);
        }
        return top;
    }

    double marksWidth(std::size_t count) const
    {
        return count == 0 ? 0.0 : count * ChartSymbolSize + (count - 1) * SymbolGap;
    }

    // The score and, after it, the marks.
    double scoreRowWidth(const ChartPoint& point) const
    {
        const double marks = marksWidth(point.marks.size());
        return width(point.scoreLabel, ChartScoreFont) + (marks > 0.0 ? MarksGap + marks : 0.0);
    }

    double scoreRowHeight(const ChartPoint& point) const
    {
        const double text = lineHeight(ChartScoreFont);
        return point.marks.empty() ? text : std::max(text, ChartSymbolSize);
    }

    ChartBox labelSize(const ChartPoint& point) const
    {
        const double w = std::max(scoreRowWidth(point), width(point.percentLabel, ChartTextFont));
        return {0.0, 0.0, w, scoreRowHeight(point) + lineHeight(ChartTextFont)};
    }

    // The label's rows in `box`, aligned towards the point: a label right of its point
    // starts at its left edge, one left of it ends at its right edge.
    PointLabel pointLabel(const ChartPoint& point, const ChartBox& box, double pointX) const
    {
        const Alignment alignment = box.left >= pointX      ? Alignment::Left
                                    : box.right() <= pointX ? Alignment::Right
                                                            : Alignment::Centre;
        const double x = alignment == Alignment::Left     ? box.left
                         : alignment == Alignment::Centre ? box.centreX()
                                                          : box.right();
        PointLabel label;
        label.box = box;
        const double rowHeight = scoreRowHeight(point);
        const double rowLeft = AlignedLeft(x, scoreRowWidth(point), alignment);
        label.score = text(point.scoreLabel, ChartScoreFont, rowLeft,
                           box.top + (rowHeight - lineHeight(ChartScoreFont)) / 2);
        double left = label.score.box.right() + MarksGap;
        for (const ChartMark& mark : point.marks) {
            label.marks.push_back({mark,
                                   {left, box.top + (rowHeight - ChartSymbolSize) / 2,
                                    ChartSymbolSize, ChartSymbolSize}});
            left += ChartSymbolSize + SymbolGap;
        }
        label.percent = text(point.percentLabel, ChartTextFont, x, box.top + rowHeight, alignment);
        return label;
    }

private:
    const ChartTextMeasure& m_measure;
};

std::string TickText(double score)
{
    return std::to_string(static_cast<int>(score));
}

// The title's lines and the subtitle's; returns where they end.
double LayOutHeading(const ChartLayouter& layouter, const ProfileChartContent& chart,
                     std::vector<PlacedText>& heading)
{
    const double width = ChartWidthMm - 2 * Margin;
    const double top = layouter.stack(layouter.wrap(chart.title, width, ChartTitleFont),
                                      ChartTitleFont, Margin, Margin, heading);
    return layouter.stack(layouter.wrap(chart.subtitle, width, ChartTextFont), ChartTextFont,
                          Margin, top + HeadingGap, heading);
}

// The caption's entries, each led by its mark, filling the page from the bottom up; returns
// where they start.
double LayOutCaption(const ChartLayouter& layouter, const ProfileChartContent& chart,
                     std::vector<CaptionEntry>& entries)
{
    const double width = ChartWidthMm - 2 * Margin - CaptionIndent;
    const double lineHeight = layouter.lineHeight(ChartTextFont);
    const double firstRow = std::max(lineHeight, ChartSymbolSize);
    const auto entryHeight = [&](const std::vector<std::string>& entryLines) {
        return firstRow + (entryLines.size() - 1) * lineHeight + CaptionEntryGap;
    };
    std::vector<std::vector<std::string>> lines;
    double height = 0.0;
    for (const ChartCaptionLine& line : chart.caption) {
        lines.push_back(layouter.wrap(line.text, width, ChartTextFont));
        height += entryHeight(lines.back());
    }
    const double captionTop = ChartHeightMm - Margin - height + CaptionEntryGap;
    double top = captionTop;
    for (std::size_t i = 0; i < chart.caption.size(); ++i) {
        CaptionEntry entry;
        entry.marked = chart.caption[i].marked;
        entry.mark = {
            chart.caption[i].mark,
            {Margin, top + (firstRow - ChartSymbolSize) / 2, ChartSymbolSize, ChartSymbolSize}};
        layouter.stack(lines[i], ChartTextFont, Margin + CaptionIndent,
                       top + (firstRow - lineHeight) / 2, entry.lines);
        entries.push_back(entry);
        top += entryHeight(lines[i]);
    }
    return captionTop;
}

// The widest first line of the lines' names: the rest of a name wraps to it.
double LineNameWidth(const ChartLayouter& layouter, const ProfileChartContent& chart)
{
    double width = 0.0;
    for (const ChartLine& line : chart.lines)
        width = std::max(
            width, layouter.width(line.label.substr(0, line.label.find('\n')), ChartTextFont));
    return width;
}

// The lines' names beside the plot from `left`, moved apart where the lines lie close, each
// reached by a leader from its line's end.
void LayOutLineLabels(const ChartLayouter& layouter, const ProfileChartContent& chart, double left,
                      double width, ProfileChartLayout& layout)
{
    const double lineHeight = layouter.lineHeight(ChartTextFont);
    std::vector<double> anchors;
    std::vector<double> heights;
    for (std::size_t k = 0; k < chart.lines.size(); ++k) {
        LineLabel& label = layout.lineLabels[k];
        label.y = layout.yOf(chart.lines[k].score);
        layouter.stack(layouter.wrap(chart.lines[k].label, width, ChartTextFont), ChartTextFont,
                       left, 0.0, label.lines);
        anchors.push_back(label.y);
        heights.push_back(label.lines.size() * lineHeight);
    }
    const std::vector<double> centres =
        SpreadLabels(anchors, heights, layout.plot.top, layout.plot.bottom(), LineLabelGap);
    const double plotRight = layout.plot.right();
    for (std::size_t k = 0; k < chart.lines.size(); ++k) {
        LineLabel& label = layout.lineLabels[k];
        for (PlacedText& line : label.lines)
            line.box.top += centres[k] - heights[k] / 2;
        label.leader = {{plotRight, label.y},
                        {plotRight + 1.5, label.y},
                        {left - 1.5, centres[k]},
                        {left - 0.5, centres[k]}};
    }
}

// The points' labels, each beside its point and clear of everything in the plot.
void LayOutPointLabels(const ChartLayouter& layouter, const ProfileChartContent& chart,
                       ProfileChartLayout& layout)
{
    PlotScene scene;
    scene.area = layout.plot.grown(-FrameClearance);
    scene.points = layout.points;
    scene.pointRadius = ChartPointRadius;
    // A bar's caps reach ChartBarCapHalfWidth either side of it.
    for (const auto& [top, bottom] : layout.bars)
        for (const double dx : {-ChartBarCapHalfWidth, 0.0, ChartBarCapHalfWidth})
            scene.bars.push_back({{top.x + dx, top.y}, {bottom.x + dx, bottom.y}});
    for (const LineLabel& label : layout.lineLabels)
        scene.lineYs.push_back(label.y);
    const int count = static_cast<int>(chart.points.size());
    LabelSizes sizes(count);
    for (int i = 0; i < count; ++i) {
        sizes[i] = layouter.labelSize(chart.points[i]);
        sizes[i].left = layout.points[i].x + ChartPointRadius + 1.0;
        sizes[i].top = layout.points[i].y - sizes[i].height / 2;
    }
    const std::vector<ChartBox> boxes = PlacePointLabels(scene, sizes);
    layout.pointLabels.resize(count);
    for (int i = 0; i < count; ++i)
        layout.pointLabels[i] = layouter.pointLabel(chart.points[i], boxes[i], layout.points[i].x);
}

} // namespace

double ProfileChartLayout::yOf(double score) const
{
    return plot.bottom() - (score - ChartAxisLow) / (ChartAxisHigh - ChartAxisLow) * plot.height;
}

ProfileChartLayout LayOutProfileChart(const ProfileChartContent& chart,
                                      const ChartTextMeasure& measure)
{
    const ChartLayouter layouter(measure);
    const double textLine = layouter.lineHeight(ChartTextFont);
    ProfileChartLayout layout;
    layout.axisTitle = layouter.text(AxisTitle, ChartTextFont, Margin,
                                     LayOutHeading(layouter, chart, layout.heading) + HeadingGap);
    const double plotTop = layout.axisTitle.box.bottom() + PlotGap;
    const double captionTop = LayOutCaption(layouter, chart, layout.caption);

    // Across: the ticks' numbers, the plot with room right of its last point, the lines'
    // names.
    double tickWidth = 0.0;
    for (double score = ChartAxisLow; score <= ChartAxisHigh; score += ChartTickStep) {
        layout.tickScores.push_back(score);
        tickWidth = std::max(tickWidth, layouter.width(TickText(score), ChartTextFont));
    }
    const double nameWidth = LineNameWidth(layouter, chart);
    const double plotLeft = Margin + tickWidth + TickGap;
    const double nameLeft = ChartWidthMm - Margin - nameWidth;
    const double plotRight = nameLeft - LeaderLength;
    const int count = static_cast<int>(chart.points.size());
    const double spacing = (plotRight - plotLeft - LeftPad - RightPad) / (count - 1);

    // Down: the plot takes what the Indices' names, under it, leave above the caption.
    std::vector<std::vector<std::string>> names(count);
    std::size_t nameLines = 0;
    for (int i = 0; i < count; ++i) {
        names[i] = layouter.wrap(chart.points[i].name, spacing - NameGap, ChartTextFont);
        nameLines = std::max(nameLines, names[i].size());
    }
    const double plotBottom = captionTop - CaptionGap - nameLines * textLine -
                              layouter.lineHeight(ChartScoreFont) - IndexLabelGap;
    layout.plot = {plotLeft, plotTop, plotRight - plotLeft, plotBottom - plotTop};

    for (const double score : layout.tickScores)
        layout.tickLabels.push_back(
            layouter.text(TickText(score), ChartTextFont, plotLeft - TickGap,
                          layout.yOf(score) - textLine / 2, Alignment::Right));
    layout.points.resize(count);
    layout.indexLabels.resize(count);
    for (int i = 0; i < count; ++i) {
        const double x = plotLeft + LeftPad + i * spacing;
        layout.points[i] = {x, layout.yOf(chart.points[i].score)};
        if (const auto& interval = chart.points[i].interval95) {
            // A limit beyond the axis ends the bar at the plot's edge.
            const auto clamped = [](double score) {
                return std::clamp(score, ChartAxisLow, ChartAxisHigh);
            };
            layout.bars.push_back({{x, layout.yOf(clamped(interval->second))},
                                   {x, layout.yOf(clamped(interval->first))}});
        }
        IndexLabel& label = layout.indexLabels[i];
        label.abbreviation = layouter.text(chart.points[i].abbreviation, ChartScoreFont, x,
                                           plotBottom + IndexLabelGap, Alignment::Centre);
        layouter.stack(names[i], ChartTextFont, x, label.abbreviation.box.bottom(), label.name,
                       Alignment::Centre);
    }
    LayOutLineLabels(layouter, chart, nameLeft, nameWidth, layout);
    LayOutPointLabels(layouter, chart, layout);
    return layout;
}
