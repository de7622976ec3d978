#pragma once

#include "ChartCanvas.h"

// Draws `chart` as `layout` places it on `canvas`, everything but the paper under it: the
// heading, the axis with its band, grid and frame, the reference lines with their leaders
// and names, the profile with its points and labels, and the caption, each over the last.
void DrawProfileChart(const ProfileChartContent& chart, const ProfileChartLayout& layout,
                      ChartCanvas& canvas);
