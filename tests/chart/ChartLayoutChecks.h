#pragma once

#include "analysis/CaseAnalysis.h"
#include "chart/ProfileChartLayout.h"

#include <array>
#include <string>
#include <vector>

// A case whose chart is crowded or extreme, named after what makes it so.
struct CrowdedChart {
    const char* name;
    std::array<double, IndexCount> scores;
    int criterion;
    DeviationBasis basis;
};

// The cases that every layout of the chart must place without a fault.
const std::vector<CrowdedChart>& CrowdedCharts();

// The chart of `chart`'s case with its numbers as the report prints them by default.
ProfileChartContent ChartOf(const CrowdedChart& chart);

// Everything wrong with `layout` that a reader would see, one line each: text under 8
// points or off the page, anything standing on anything else, a point's label on the plot's
// frame, on a point, on the profile line or on a confidence bar, or nearer another point than its own, and a plot
// too short to read. Empty when there is nothing.
std::vector<std::string> LayoutFaults(const ProfileChartLayout& layout);
