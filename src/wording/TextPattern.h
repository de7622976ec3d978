#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A text with places for what it tells of: %1 for the first argument, %2 for the second,
// up to %9. A place without its argument, and every other character, stands for itself.
std::string FillPattern(std::string_view pattern, const std::vector<std::string_view>& arguments);

inline std::string FillPattern(std::string_view pattern,
                               std::initializer_list<std::string_view> arguments)
{
    return FillPattern(pattern, std::vector<std::string_view>(arguments));
}
