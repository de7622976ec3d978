#pragma once

#include "ChartFormat.h"

#include "chart/ProfileChartContent.h"

#include <string>

// The bytes of the chart as a file of `format`: SVG (Qt Svg's generator, 96 pixels per
// inch), PNG (300 dots per inch) or PDF (one page of the chart's size). Needs a
// QGuiApplication for its fonts.
std::string RenderProfileChart(const ProfileChartContent& chart, ChartFormat format);
