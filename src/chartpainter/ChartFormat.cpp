/*
 * Picks the chart's format by lower-casing what follows the path's last point and looking it up in
 * a small table.
 */
#include "ChartFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

std::optional<ChartFormat> ChartFormatFor(std::string_view path)
{
    const std::size_t point = path.rfind('.');
    // A point before the last slash belongs to a folder: "out.d/chart" has one at index 3 but no
    // extension.
    if (point == std::string_view::npos || path.find('/', point) != std::string_view::npos)
        return std::nullopt;
    std::string extension(path.substr(point + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::pair<const char*, ChartFormat>, 3> formats = {
        {{"svg", ChartFormat::Svg}, {"png", ChartFormat::Png}, {"pdf", ChartFormat::Pdf}}};
    for (const auto& [name, format] : formats)
        if (extension == name)
            return format;
    return std::nullopt;
}
