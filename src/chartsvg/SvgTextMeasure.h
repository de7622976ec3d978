#pragma once

#include "chart/ChartText.h"

// Measures chart text for an SVG picture, which places a text by its baseline: the drawing
// needs how far the baseline lies under the top of a line, as well as the layout's measures.
class SvgTextMeasure : public ChartTextMeasure {
public:
    // Millimetres from the top of a line of `font` (lineHeight high) down to its baseline.
    virtual double ascent(const ChartFont& font) const = 0;
};
