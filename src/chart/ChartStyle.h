#pragma once

#include "ProfileChartContent.h"

#include <vector>

// How every painter of the profile chart draws it, so that a chart looks the same whichever
// painter drew it: colours as 8-bit RGB, widths in millimetres, dashes in pen widths.

struct ChartColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;
};

inline constexpr ChartColour ChartPaper{255, 255, 255};
inline constexpr ChartColour ChartInk{30, 30, 30};
inline constexpr ChartColour ChartGridGrey{205, 205, 205};
inline constexpr ChartColour ChartBandGrey{232, 232, 232};
inline constexpr ChartColour ChartCutoffRed{170, 20, 20};
inline constexpr ChartColour ChartCaseMeanBlue{20, 60, 150};
// Behind a point's text, so that a grid or reference line under it does not cross the
// letters; the layout keeps the profile line clear of it.
inline constexpr ChartColour ChartLabelBacking{255, 255, 255, 200};
inline constexpr double ChartLabelBackingMargin = 0.3; // mm around the text's box

inline constexpr double ChartGridWidth = 0.15; // mm
inline constexpr double ChartFrameWidth = 0.2;
inline constexpr double ChartProfileWidth = 0.3;
inline constexpr double ChartBarWidth = 0.25;       // mm, a confidence bar and its caps
inline constexpr double ChartBarCapHalfWidth = 0.9; // mm either side of the bar
inline constexpr double ChartSymbolOutlineWidth = 0.15;

// A low score's triangle points down from a top edge this many half-widths above its
// centre, so that it sits in its box with its weight low.
inline constexpr double ChartTriangleTop = 0.8;

enum class ChartLineStyle { Solid, Dash, DashDot };

// Lines are drawn with flat ends and bevelled corners.
struct ChartPen {
    ChartColour colour;
    double width = 0.0; // mm
    ChartLineStyle style = ChartLineStyle::Solid;
};

// A reference line's pen: each line differs from the others in pattern, not only in colour.
ChartPen ChartLinePen(ChartLineKind kind);

// Dash, gap, dash, ... in pen widths; empty for a solid line.
std::vector<double> ChartDashPattern(ChartLineStyle style);

// What fills the symbol of `kind`.
ChartColour ChartMarkFill(ChartMarkKind kind);
