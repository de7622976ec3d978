#pragma once

#include <string>
#include <vector>

// The chart's text as the layout sees it: a size and weight, and how much room it takes.
// Which typeface draws it is the painter's business; the painter also measures it.

struct ChartFont {
    double points = 8.0;
    bool bold = false;
};

// A point is 1/72 inch; the layout counts in millimetres.
inline constexpr double ChartMmPerPoint = 25.4 / 72;

class ChartTextMeasure {
public:
    virtual ~ChartTextMeasure() = default;
    // Width in millimetres of `text` (UTF-8, one line) in `font`.
    virtual double width(const std::string& text, const ChartFont& font) const = 0;
    // Height in millimetres of one line of `font`, from its ascent to its descent.
    virtual double lineHeight(const ChartFont& font) const = 0;
};

// Breaks `text` into lines no wider than `width`, between words; "\n" always breaks. A
// paragraph too wide for one line breaks first after each of its dashes (" \u2014 "). A
// word wider than `width` stands alone on its line. A "<" stays with the number after it.
std::vector<std::string> WrapChartText(const std::string& text, double width, const ChartFont& font,
                                       const ChartTextMeasure& measure);
