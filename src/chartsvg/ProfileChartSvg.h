#pragma once

#include "SvgTextMeasure.h"

#include "chart/ProfileChartContent.h"

#include <string>

// The profile chart as an SVG picture of ChartWidthMm x ChartHeightMm (its user unit a
// millimetre), laid out with `measure` and drawn as the desktop's painter draws it: the same
// colours, pens, symbols and label backings, each text in Liberation Sans (a sans-serif
// face where that is missing) standing in its box as a top-aligned line does. Every text is
// escaped, so that the picture carries no markup but its own. It names itself by the chart's
// title for a reader of the page that shows it.
std::string ProfileChartSvg(const ProfileChartContent& chart, const SvgTextMeasure& measure);
