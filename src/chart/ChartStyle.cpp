/*
 * Maps the chart's line and mark kinds to pens, dash patterns and fills. In each switch the kind
 * that breaks out takes the return after it.
 */
#include "ChartStyle.h"

ChartPen ChartLinePen(ChartLineKind kind)
{
    constexpr double width = 0.35;
    switch (kind) {
    case ChartLineKind::PopulationMean:
        break;
    case ChartLineKind::CaseMean:
        return {ChartCaseMeanBlue, width, ChartLineStyle::Dash};
    case ChartLineKind::LowCutoff:
        return {ChartCutoffRed, width, ChartLineStyle::DashDot};
    }
    return {ChartInk, width, ChartLineStyle::Solid};
}

std::vector<double> ChartDashPattern(ChartLineStyle style)
{
    switch (style) {
    case ChartLineStyle::Solid:
        break;
    case ChartLineStyle::Dash:
        // Counted in pen widths: at the reference lines' 0.35 mm, a dash is 1.4 mm and a gap 0.7
        // mm.
        return {4, 2};
    case ChartLineStyle::DashDot:
        return {4, 2, 1, 2};
    }
    return {};
}

ChartColour ChartMarkFill(ChartMarkKind kind)
{
    switch (kind) {
    case ChartMarkKind::LowScore:
        return ChartCutoffRed;
    case ChartMarkKind::Deviation:
        return ChartCaseMeanBlue;
    case ChartMarkKind::Difference:
        break;
    }
    return ChartPaper;
}
