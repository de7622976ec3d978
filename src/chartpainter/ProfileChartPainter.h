#pragma once

#include "chart/ProfileChartContent.h"

class QPainter;

// Draws the chart onto a page of ChartWidthMm x ChartHeightMm at the painter's origin, on a
// device of `dotsPerInch` pixels per inch, as LayOutProfileChart places it, with nothing
// told by colour alone: lines differ in pattern and carry names, marks differ in shape and
// are named in the caption. Raises RenderingFailure when the painter is not active: an
// empty page must not pass for a chart.
void PaintProfileChart(QPainter& painter, const ProfileChartContent& chart, double dotsPerInch);
