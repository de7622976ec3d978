// The profile chart for the web page, as SVG text drawn from the chart's layout. Its text
// is measured by the page, with the faces that will draw it: the page sets
// Module.chartText (width, lineHeight, ascent: millimetres for a text or font given in
// points and boldness) before it asks for a chart. The returned text stays valid until the
// next chart.

#include "analysis/CaseAnalysis.h"
#include "chart/ProfileChartContent.h"
#include "chartsvg/ProfileChartSvg.h"
#include "entry/ScoreEntry.h"

#include <emscripten.h>

#include <string>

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

// Every chart the page shows, a battery's as a WAIS-III case's, is drawn here.
const char* ChartSvgText(const ProfileChartContent& chart)
{
    chartSvg = ProfileChartSvg(chart, PageTextMeasure());
    return chartSvg.c_str();
}

} // namespace

extern "C" {

// The chart of the case whose report brelvoxReport writes for the same scores, criterion,
// basis and decimal mark; the scores must have passed the check.
EMSCRIPTEN_KEEPALIVE const char* brelvoxChartSvg(const char* vc, const char* po, const char* wm,
                                                 const char* ps, int criterion, int basis,
                                                 const char* decimalMark)
{
    CaseInput input;
    input.scores = ValidateScoreFields({vc, po, wm, ps}).scores;
    input.criterion = AbnormalityCriterion(criterion);
    input.basis = static_cast<DeviationBasis>(basis);
    return ChartSvgText(ComposeProfileChart(input, AnalyseCase(input), decimalMark));
}

} // extern "C"
