#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decimal numbers as the program stores and shows them, with a point whatever the locale.

// Whether the whole of `text` is an optional sign, digits with an optional point and
// fraction, and an optional exponent (E or e, an optional sign, digits).
bool IsNumberToken(std::string_view text);

// The whole of `text` as IsNumberToken has it; nothing for any other text and for a number
// too large or too small for a double.
std::optional<double> ReadDecimalNumber(std::string_view text);

// "%1.6g": at most six significant digits, no trailing zeros, no point for a whole number.
std::string GeneralNumberText(double value);
