#include "ProfileChartSvg.h"

#include "SvgMarkup.h"

#include "chart/ChartStyle.h"
#include "chart/ProfileChartLayout.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr double MmPerPoint = 25.4 / 72;

class SvgChartWriter {
public:
    explicit SvgChartWriter(const SvgTextMeasure& measure) : m_measure(measure) {}

    std::string write(const ProfileChartContent& chart)
    {
        const ProfileChartLayout layout = LayOutProfileChart(chart, m_measure);
        const std::string width = SvgNumber(ChartWidthMm);
        const std::string height = SvgNumber(ChartHeightMm);
        m_svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "mm\" height=\"" +
                height + "mm\" viewBox=\"0 0 " + width + " " + height +
                "\" role=\"img\" xml:space=\"preserve\">\n<title>" +
                SvgEscaped("Profile chart: " + chart.title) + "</title>\n";
        fillRect({0, 0, ChartWidthMm, ChartHeightMm}, ChartPaper);
        m_svg += "<g font-family=\"'Liberation Sans', sans-serif\" fill=\"" + SvgColour(ChartInk) +
                 "\" stroke-linejoin=\"bevel\">\n";
        for (const PlacedText& line : layout.heading)
            text(line);
        axis(layout);
        lines(chart, layout);
        points(layout);
        caption(layout);
        m_svg += "</g>\n</svg>\n";
        return m_svg;
    }

private:
    static std::string stroke(const ChartPen& pen)
    {
        std::string attributes = " stroke=\"" + SvgColour(pen.colour) + "\" stroke-width=\"" +
                                 SvgNumber(pen.width) + "\"";
        const std::vector<double> dashes = ChartDashPattern(pen.style);
        if (!dashes.empty()) {
            attributes += " stroke-dasharray=\"";
            for (std::size_t k = 0; k < dashes.size(); ++k)
                attributes += (k ? " " : "") + SvgNumber(dashes[k] * pen.width);
            attributes += "\"";
        }
        return attributes;
    }

    static std::string fill(const ChartColour& colour)
    {
        std::string attribute = " fill=\"" + SvgColour(colour) + "\"";
        if (colour.alpha != 255)
            attribute += " fill-opacity=\"" + SvgNumber(colour.alpha / 255.0) + "\"";
        return attribute;
    }

    static std::string pointList(const std::vector<ChartPosition>& positions)
    {
        std::string list;
        for (const ChartPosition& position : positions)
            list += (list.empty() ? "" : " ") + SvgNumber(position.x) + "," + SvgNumber(position.y);
        return list;
    }

    static std::string boxAttributes(const ChartBox& box)
    {
        return " x=\"" + SvgNumber(box.left) + "\" y=\"" + SvgNumber(box.top) + "\" width=\"" +
               SvgNumber(box.width) + "\" height=\"" + SvgNumber(box.height) + "\"";
    }

    static std::string fontAttributes(const ChartFont& font)
    {
        return " font-size=\"" + SvgNumber(font.points * MmPerPoint) + "\"" +
               (font.bold ? " font-weight=\"bold\"" : "");
    }

    void fillRect(const ChartBox& box, const ChartColour& colour)
    {
        m_svg += "<rect" + boxAttributes(box) + fill(colour) + "/>\n";
    }

    void line(ChartPosition from, ChartPosition to, const ChartPen& pen)
    {
        m_svg += "<line x1=\"" + SvgNumber(from.x) + "\" y1=\"" + SvgNumber(from.y) + "\" x2=\"" +
                 SvgNumber(to.x) + "\" y2=\"" + SvgNumber(to.y) + "\"" + stroke(pen) + "/>\n";
    }

    void polyline(const std::vector<ChartPosition>& positions, const ChartPen& pen)
    {
        m_svg += "<polyline points=\"" + pointList(positions) + "\" fill=\"none\"" + stroke(pen) +
                 "/>\n";
    }

    // A line's text as a top-aligned line stands in its box: the baseline one ascent down.
    void text(const PlacedText& placed)
    {
        m_svg += "<text x=\"" + SvgNumber(placed.box.left) + "\" y=\"" +
                 SvgNumber(placed.box.top + m_measure.ascent(placed.font)) + "\"" +
                 fontAttributes(placed.font) + ">" + SvgEscaped(placed.text) + "</text>\n";
    }

    void axis(const ProfileChartLayout& layout)
    {
        const ChartBox& plot = layout.plot;
        const double bandTop = layout.yOf(ChartBandHigh);
        fillRect({plot.left, bandTop, plot.width, layout.yOf(ChartBandLow) - bandTop},
                 ChartBandGrey);
        for (const double score : layout.tickScores)
            line({plot.left, layout.yOf(score)}, {plot.right(), layout.yOf(score)},
                 {ChartGridGrey, ChartGridWidth});
        for (const PlacedText& label : layout.tickLabels)
            text(label);
        text(layout.axisTitle);
        m_svg += "<rect" + boxAttributes(plot) + " fill=\"none\"" +
                 stroke({ChartInk, ChartFrameWidth}) + "/>\n";
    }

    // Each reference line across the plot, and a short piece of its own pattern leading to
    // its name.
    void lines(const ProfileChartContent& chart, const ProfileChartLayout& layout)
    {
        for (std::size_t k = 0; k < chart.lines.size(); ++k) {
            const LineLabel& label = layout.lineLabels[k];
            const ChartPen pen = ChartLinePen(chart.lines[k].kind);
            line({layout.plot.left, label.y}, {layout.plot.right(), label.y}, pen);
            polyline(label.leader, pen);
            for (const PlacedText& name : label.lines)
                text(name);
        }
    }

    void symbol(const PlacedMark& placed)
    {
        const ChartBox& box = placed.box;
        const double x = box.centreX();
        const double y = box.centreY();
        const double r = box.width / 2;
        const std::string outline =
            fill(ChartMarkFill(placed.mark.kind)) + stroke({ChartInk, ChartSymbolOutlineWidth});
        switch (placed.mark.kind) {
        case ChartMarkKind::LowScore:
            m_svg += "<polygon points=\"" +
                     pointList({{x - r, y - r * ChartTriangleTop},
                                {x + r, y - r * ChartTriangleTop},
                                {x, y + r}}) +
                     "\"" + outline + "/>\n";
            break;
        case ChartMarkKind::Deviation:
            m_svg += "<polygon points=\"" +
                     pointList({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}) + "\"" +
                     outline + "/>\n";
            break;
        case ChartMarkKind::Difference:
            // The number centred in its square, its line's box centred as a centred line is.
            m_svg += "<rect" + boxAttributes(box) + outline + "/>\n<text x=\"" + SvgNumber(x) +
                     "\" y=\"" +
                     SvgNumber(y - m_measure.lineHeight(ChartMarkFont) / 2 +
                               m_measure.ascent(ChartMarkFont)) +
                     "\" text-anchor=\"middle\"" + fontAttributes(ChartMarkFont) + ">" +
                     std::to_string(placed.mark.number) + "</text>\n";
            break;
        }
    }

    void points(const ProfileChartLayout& layout)
    {
        polyline(layout.points, {ChartInk, ChartProfileWidth});
        for (const ChartPosition& point : layout.points)
            m_svg += "<circle cx=\"" + SvgNumber(point.x) + "\" cy=\"" + SvgNumber(point.y) +
                     "\" r=\"" + SvgNumber(ChartPointRadius) + "\"/>\n";
        for (const PointLabel& label : layout.pointLabels) {
            for (const PlacedText* placed : {&label.score, &label.percent}) {
                fillRect(placed->box.grown(ChartLabelBackingMargin), ChartLabelBacking);
                text(*placed);
            }
            for (const PlacedMark& mark : label.marks)
                symbol(mark);
        }
        for (const IndexLabel& label : layout.indexLabels) {
            text(label.abbreviation);
            for (const PlacedText& name : label.name)
                text(name);
        }
    }

    void caption(const ProfileChartLayout& layout)
    {
        for (const CaptionEntry& entry : layout.caption) {
            if (entry.marked)
                symbol(entry.mark);
            for (const PlacedText& line : entry.lines)
                text(line);
        }
    }

    const SvgTextMeasure& m_measure;
    std::string m_svg;
};

} // namespace

std::string ProfileChartSvg(const ProfileChartContent& chart, const SvgTextMeasure& measure)
{
    return SvgChartWriter(measure).write(chart);
}
