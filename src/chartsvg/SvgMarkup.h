#pragma once

#include "chart/ChartStyle.h"

#include <string>
#include <string_view>

// The pieces of SVG markup the chart is written with.

// `text` (UTF-8) fit for XML character data and attribute values: the five characters of
// the markup written as references, and the control characters that XML 1.0 cannot hold
// dropped, whatever a score label, an Index's name or a note carries.
std::string SvgEscaped(std::string_view text);

// A length in millimetres to the thousandth, with a full stop whatever the locale, and no
// trailing zeros: "12.5", "-0.25", "3".
std::string SvgNumber(double millimetres);

// "#1e1e1e"; the alpha is the painter's business.
std::string SvgColour(const ChartColour& colour);
