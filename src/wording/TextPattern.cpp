/*
 * Copies a pattern in one pass, so a %1 inside an argument is not filled in turn.
 */
#include "TextPattern.h"

std::string FillPattern(std::string_view pattern, const std::vector<std::string_view>& arguments)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        const bool place =
            c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9';
        // %1 is argument 0; with a single argument, %2 is copied as it stands.
        const auto argument = place ? static_cast<std::size_t>(pattern[at + 1] - '1') : 0;
        if (place && argument < arguments.size()) {
            text += arguments[argument];
            // Moves onto the digit, which the loop's own step then passes.
            ++at;
        } else {
            text += c;
        }
    }
    return text;
}
