#pragma once

#include "chart/ProfileChartContent.h"

class QPainter;

// The chart's size on paper, to sit beside a letter's text.
inline constexpr double ChartWidthMm = 160.0;
inline constexpr double ChartHeightMm = 100.0;

// Draws the chart onto a page of ChartWidthMm x ChartHeightMm whose device has
// `dotsPerInch` pixels per inch, with nothing told by colour alone: lines differ in
// pattern and carry names, marks differ in shape and are named in the caption.
void PaintProfileChart(QPainter& painter, const ProfileChartContent& chart, double dotsPerInch);
