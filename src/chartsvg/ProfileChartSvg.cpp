/*
 * Writes the chart as SVG text, element by element, into one string. ProfileChartSvg makes a
 * canvas for a single picture; its write method lays the chart out, writes the head and the paper,
 * opens a group with the shared font, ink and line joins, lets DrawProfileChart draw through the
 * overrides and closes what it opened. The overrides append in the order they are called, which is
 * also the order of painting, so later elements cover earlier ones. The helpers that return
 * attributes begin them with a space, so that they can be strung together inside a tag.
 */
#include "ProfileChartSvg.h"

#include "SvgMarkup.h"

#include "chart/ProfileChartDrawing.h"

#include <vector>

namespace {

class SvgChartCanvas : public ChartCanvas {
public:
    // Only a reference is kept, so the measure must outlive the canvas.
    explicit SvgChartCanvas(const SvgTextMeasure& measure) : m_measure(measure) {}

    std::string write(const ProfileChartContent& chart)
    {
        const ProfileChartLayout layout = LayOutProfileChart(chart, m_measure);
        const std::string width = SvgNumber(ChartWidthMm);
        const std::string height = SvgNumber(ChartHeightMm);
        // Assigned rather than appended, so that a picture starts afresh. The viewBox repeats the
        // numbers of the width and height without their unit, which is why layout positions can be
        // written unconverted. Preserved space keeps runs of blanks in a text, which SVG would
        // otherwise collapse.
        m_svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "mm\" height=\"" +
                height + "mm\" viewBox=\"0 0 " + width + " " + height +
                "\" role=\"img\" xml:space=\"preserve\">\n<title>" +
                SvgEscaped("Profile chart: " + chart.title) + "</title>\n";
        fill({0, 0, ChartWidthMm, ChartHeightMm}, ChartPaper);
        // Texts name no face or fill of their own and take both from this group. The bevel is Qt's
        // default join, where SVG's own would be a mitre.
        m_svg += "<g font-family=\"'Liberation Sans', sans-serif\" fill=\"" + SvgColour(ChartInk) +
                 "\" stroke-linejoin=\"bevel\">\n";
        DrawProfileChart(chart, layout, *this);
        m_svg += "</g>\n</svg>\n";
        return m_svg;
    }

    void fill(const ChartBox& box, const ChartColour& colour) override
    {
        m_svg += "<rect" + boxAttributes(box) + fillAttributes(colour) + "/>\n";
    }

    void outline(const ChartBox& box, const ChartPen& pen) override
    {
        // The explicit lack of fill is needed here and in polyline: the shape would otherwise
        // inherit the group's ink and be painted solid.
        m_svg += "<rect" + boxAttributes(box) + " fill=\"none\"" + stroke(pen) + "/>\n";
    }

    void line(ChartPosition from, ChartPosition to, const ChartPen& pen) override
    {
        m_svg += "<line x1=\"" + SvgNumber(from.x) + "\" y1=\"" + SvgNumber(from.y) + "\" x2=\"" +
                 SvgNumber(to.x) + "\" y2=\"" + SvgNumber(to.y) + "\"" + stroke(pen) + "/>\n";
    }

    void polyline(const std::vector<ChartPosition>& positions, const ChartPen& pen) override
    {
        m_svg += "<polyline points=\"" + pointList(positions) + "\" fill=\"none\"" + stroke(pen) +
                 "/>\n";
    }

    void dots(const std::vector<ChartPosition>& centres, double radius,
              const ChartColour& colour) override
    {
        for (const ChartPosition& centre : centres)
            m_svg += "<circle cx=\"" + SvgNumber(centre.x) + "\" cy=\"" + SvgNumber(centre.y) +
                     "\" r=\"" + SvgNumber(radius) + "\"" + fillAttributes(colour) + "/>\n";
    }

    // The baseline one ascent under the box's top, where a top-aligned line has it.
    void text(const PlacedText& placed) override
    {
        // SVG places a text by its baseline, while the layout gives the box's top, hence the added
        // ascent: a top of 10 and an ascent of 3 give y = 13.
        m_svg += "<text x=\"" + SvgNumber(placed.box.left) + "\" y=\"" +
                 SvgNumber(placed.box.top + m_measure.ascent(placed.font)) + "\"" +
                 fontAttributes(placed.font) + ">" + SvgEscaped(placed.text) + "</text>\n";
    }

    void symbol(const PlacedMark& placed) override
    {
        const ChartBox& box = placed.box;
        const double x = box.centreX();
        const double y = box.centreY();
        const double r = box.width / 2;
        // One fill and outline serves all three kinds of mark; only the geometry differs below.
        const std::string shape = fillAttributes(ChartMarkFill(placed.mark.kind)) +
                                    stroke({ChartInk, ChartSymbolOutlineWidth});
        switch (placed.mark.kind) {
        case ChartMarkKind::LowScore:
            // The tip at y + r is the lowest point, since y grows downwards, as on the Qt canvas.
            m_svg += "<polygon points=\"" +
                     pointList({{x - r, y - r * ChartTriangleTop},
                                {x + r, y - r * ChartTriangleTop},
                                {x, y + r}}) +
                     "\"" + shape + "/>\n";
            break;
        case ChartMarkKind::Deviation:
            // Runs clockwise from the top: with the centre at 10,20 and r = 2 the points are 10,18
            // 12,20 10,22 8,20.
            m_svg += "<polygon points=\"" +
                     pointList({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}) + "\"" +
                     shape + "/>\n";
            break;
        // With a line height of 4 and an ascent of 3, the baseline lies 1 below the square's
        // centre: y - 2 + 3. The anchor centres the number across, so its width need not be
        // measured.
        case ChartMarkKind::Difference:
            // The number centred in its square, its line's box centred as a centred line is.
            m_svg += "<rect" + boxAttributes(box) + shape + "/>\n<text x=\"" + SvgNumber(x) +
                     "\" y=\"" +
                     SvgNumber(y - m_measure.lineHeight(ChartMarkFont) / 2 +
                               m_measure.ascent(ChartMarkFont)) +
                     "\" text-anchor=\"middle\"" + fontAttributes(ChartMarkFont) + ">" +
                     std::to_string(placed.mark.number) + "</text>\n";
            break;
        }
    }

private:
    static std::string stroke(const ChartPen& pen)
    {
        std::string attributes = " stroke=\"" + SvgColour(pen.colour) + "\" stroke-width=\"" +
                                 SvgNumber(pen.width) + "\"";
        const std::vector<double> dashes = ChartDashPattern(pen.style);
        // An empty pattern means an unbroken line, which SVG draws when the attribute is left out.
        if (!dashes.empty()) {
            attributes += " stroke-dasharray=\"";
            // The pattern counts in pen widths but SVG wants user units, so each length is
            // multiplied: a dash of 4 with a pen of 0.25 is written as 1.
            for (std::size_t k = 0; k < dashes.size(); ++k)
                attributes += (k ? " " : "") + SvgNumber(dashes[k] * pen.width);
            attributes += "\"";
        }
        return attributes;
    }

    static std::string fillAttributes(const ChartColour& colour)
    {
        std::string attribute = " fill=\"" + SvgColour(colour) + "\"";
        // SVG takes a missing opacity as fully opaque, so only other alphas are written: 128
        // becomes 128 / 255, or 0.502.
        if (colour.alpha != 255)
            attribute += " fill-opacity=\"" + SvgNumber(colour.alpha / 255.0) + "\"";
        return attribute;
    }

    static std::string pointList(const std::vector<ChartPosition>& positions)
    {
        std::string list;
        // The list is empty only before the first pair, so spaces stand between pairs and not in
        // front: 1,2 3,4.5.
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
        // Font sizes go out in user units like every other length, so points are converted to
        // millimetres; a bare number of points would be read as millimetres.
        return " font-size=\"" + SvgNumber(font.points * ChartMmPerPoint) + "\"" +
               (font.bold ? " font-weight=\"bold\"" : "");
    }

    const SvgTextMeasure& m_measure;
    // The picture so far; it is well-formed only once write has added the closing tags.
    std::string m_svg;
};

} // namespace

std::string ProfileChartSvg(const ProfileChartContent& chart, const SvgTextMeasure& measure)
{
    return SvgChartCanvas(measure).write(chart);
}
