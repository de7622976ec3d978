#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts set in the report's columns. A fixed-pitch font gives every character one column,
// whatever its bytes in UTF-8 ("é" and "Ж" take two), so widths count characters.

// How many columns `text` takes.
std::size_t ColumnWidth(std::string_view text);

// `text` and blanks after it, `width` columns in all; a wider text as it is.
std::string LeftAligned(std::string text, std::size_t width);

// Blanks and then `text`, `width` columns in all; a wider text as it is.
std::string RightAligned(std::string text, std::size_t width);
