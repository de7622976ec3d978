#pragma once

#include "ChartStyle.h"
#include "ProfileChartLayout.h"

#include <vector>

// What a painter of the profile chart draws on, in millimetres of the chart's page: each
// painter (Qt's, the SVG writer) says how, DrawProfileChart says what and in which order.
class ChartCanvas {
public:
    virtual ~ChartCanvas() = default;
    virtual void fill(const ChartBox& box, const ChartColour& colour) = 0;
    virtual void outline(const ChartBox& box, const ChartPen& pen) = 0;
    virtual void line(ChartPosition from, ChartPosition to, const ChartPen& pen) = 0;
    virtual void polyline(const std::vector<ChartPosition>& positions, const ChartPen& pen) = 0;
    virtual void dots(const std::vector<ChartPosition>& centres, double radius,
                      const ChartColour& colour) = 0;
    // In ChartInk, standing in its box as a line aligned to the box's top left does.
    virtual void text(const PlacedText& text) = 0;
    // The mark's symbol filling its box, outlined in ChartInk: a triangle for a low score, a
    // diamond for a deviation, a square with its number for a difference.
    virtual void symbol(const PlacedMark& mark) = 0;
};
