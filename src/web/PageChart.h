#pragma once

#include "chart/ProfileChartContent.h"

// The SVG text of a chart for the web page, its text measured by the page with the faces
// that will draw it: the page sets Module.chartText (width, lineHeight, ascent:
// millimetres for a text or font given in points and boldness) on the module before it
// asks for a chart. The text stays valid until the next chart.
const char* PageChartSvg(const ProfileChartContent& chart);
