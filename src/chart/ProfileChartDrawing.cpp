/*
 * Sends the placed chart to a canvas in a fixed painting order, in which later shapes cover
 * earlier ones. Positions come almost entirely from the layout, which must have been made from the
 * same content, because reference lines and their labels are paired by index.
 */
#include "ProfileChartDrawing.h"

#include <cstddef>

namespace {

void DrawAxis(const ProfileChartLayout& layout, ChartCanvas& canvas)
{
    const ChartBox& plot = layout.plot;
    const double bandTop = layout.yOf(ChartBandHigh);
    // Heights grow downwards, so the band starts at its high score. It is painted first to keep
    // the grid lines at 85 and 115 visible on its edges.
    canvas.fill({plot.left, bandTop, plot.width, layout.yOf(ChartBandLow) - bandTop},
                ChartBandGrey);
    for (const double score : layout.tickScores)
        canvas.line({plot.left, layout.yOf(score)}, {plot.right(), layout.yOf(score)},
                    {ChartGridGrey, ChartGridWidth});
    for (const PlacedText& label : layout.tickLabels)
        canvas.text(label);
    canvas.text(layout.axisTitle);
    // Comes after the grid, whose lowest and highest lines lie on the plot's edges.
    canvas.outline(plot, {ChartInk, ChartFrameWidth});
}

// Each reference line across the plot, and a short piece of its own pattern leading to its
// name.
void DrawLines(const ProfileChartContent& chart, const ProfileChartLayout& layout,
               ChartCanvas& canvas)
{
    for (std::size_t k = 0; k < chart.lines.size(); ++k) {
        const LineLabel& label = layout.lineLabels[k];
        const ChartPen pen = ChartLinePen(chart.lines[k].kind);
        // Drawn at the line's true height; its name may have been moved away from a neighbour's,
        // and the leader bridges the shift.
        canvas.line({layout.plot.left, label.y}, {layout.plot.right(), label.y}, pen);
        canvas.polyline(label.leader, pen);
        for (const PlacedText& line : label.lines)
            canvas.text(line);
    }
}

void DrawPoints(const ProfileChartLayout& layout, ChartCanvas& canvas)
{
    const ChartPen barPen{ChartInk, ChartBarWidth};
    for (const auto& [top, bottom] : layout.bars) {
        canvas.line(top, bottom, barPen);
        for (const ChartPosition end : {top, bottom})
            canvas.line({end.x - ChartBarCapHalfWidth, end.y},
                        {end.x + ChartBarCapHalfWidth, end.y}, barPen);
    }
    // Over the bars and under the dots, which cover its corners.
    canvas.polyline(layout.points, {ChartInk, ChartProfileWidth});
    canvas.dots(layout.points, ChartPointRadius, ChartInk);
    for (const PointLabel& label : layout.pointLabels) {
        for (const PlacedText* text : {&label.score, &label.percent}) {
            // Partly transparent, so it softens the lines beneath without hiding them.
            canvas.fill(text->box.grown(ChartLabelBackingMargin), ChartLabelBacking);
            canvas.text(*text);
        }
        // Drawn after both backings, so neither can pale a mark.
        for (const PlacedMark& mark : label.marks)
            canvas.symbol(mark);
    }
    for (const IndexLabel& label : layout.indexLabels) {
        canvas.text(label.abbreviation);
        for (const PlacedText& line : label.name)
            canvas.text(line);
    }
}

} // namespace

void DrawProfileChart(const ProfileChartContent& chart, const ProfileChartLayout& layout,
                      ChartCanvas& canvas)
{
    for (const PlacedText& line : layout.heading)
        canvas.text(line);
    DrawAxis(layout, canvas);
    DrawLines(chart, layout, canvas);
    // Must follow the reference lines, or the label backings would not lie over them.
    DrawPoints(layout, canvas);
    for (const CaptionEntry& entry : layout.caption) {
        // An unmarked entry still holds a default mark, which would show as a low score's symbol.
        if (entry.marked)
            canvas.symbol(entry.mark);
        for (const PlacedText& line : entry.lines)
            canvas.text(line);
    }
}
