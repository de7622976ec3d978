/*
 * Turns a chart into SVG text, with the layout in C++ and the text measuring in JavaScript:
 * ProfileChartSvg is handed a PageTextMeasure, whose overrides call through the EM_JS functions to
 * Module.chartText.
 */
#include "PageChart.h"

#include "chartsvg/ProfileChartSvg.h"

#include <emscripten.h>

#include <string>

// The text arrives as an address in the module's memory, so it is decoded first; bold arrives as a
// number and is compared with 0 to give a boolean.
EM_JS(double, PageTextWidth, (const char* text, double points, int bold), {
    return Module.chartText.width(UTF8ToString(text), points, bold !== 0);
});

EM_JS(double, PageLineHeight, (double points, int bold), {
    return Module.chartText.lineHeight(points, bold !== 0);
});

EM_JS(double, PageAscent, (double points, int bold), {
    return Module.chartText.ascent(points, bold !== 0);
});

namespace {

class PageTextMeasure : public SvgTextMeasure {
public:
    double width(const std::string& text, const ChartFont& font) const override
    {
        return PageTextWidth(text.c_str(), font.points, font.bold);
    }
    double lineHeight(const ChartFont& font) const override
    {
        return PageLineHeight(font.points, font.bold);
    }
    double ascent(const ChartFont& font) const override
    {
        return PageAscent(font.points, font.bold);
    }
};

std::string chartSvg;

} // namespace

const char* PageChartSvg(const ProfileChartContent& chart)
{
    chartSvg = ProfileChartSvg(chart, PageTextMeasure());
    return chartSvg.c_str();
}
