#pragma once

#include "ChartGeometry.h"

#include "analysis/Indices.h"

#include <array>
#include <vector>

// What stands in the plot before the points' labels are placed.
struct PlotScene {
    ChartBox area;                     // where labels may stand, clear of the frame
    std::vector<ChartPosition> points; // joined in this order by the profile line
    double pointRadius = 0.0;
    std::vector<double> lineYs; // the reference lines running across the plot
    // Bars through the points, with their end caps, which no label may touch.
    std::vector<std::pair<ChartPosition, ChartPosition>> bars;
};

// Each label's width and height, in the order of the points.
using LabelSizes = std::vector<ChartBox>;

// Places one label beside each point, as near to it as it can stand. No label touches a
// point, the profile line, a bar, another label or the edge of `scene.area`; a label crosses a
// reference line or lies nearer another point than its own only where no place is free of
// it. Returns the labels' boxes, each of its size in `sizes`; a label that fits nowhere
// within reach of its point keeps the place `sizes` gives it.
std::vector<ChartBox> PlacePointLabels(const PlotScene& scene, const LabelSizes& sizes);
