#pragma once

#include <optional>
#include <string_view>

// The file formats a profile chart is written in, chosen by the file name's extension.
enum class ChartFormat { Svg, Png, Pdf };

// .svg, .png or .pdf, in any case; nothing for any other name.
std::optional<ChartFormat> ChartFormatFor(std::string_view path);
