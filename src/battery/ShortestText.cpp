#include "ShortestText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

std::string ShortestText(double value)
{
#ifdef BRELVOX_NO_FLOAT_CHARCONV
    char buffer[32];
    // Without to_chars the C library, whose only locale there is "C", writes the fewest
    // significant digits that read back to the same double (17 always do), fixed or with an
    // exponent, whichever is shorter, fixed on a tie: the same text as to_chars.
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    const std::string scientific(buffer, static_cast<std::size_t>(std::snprintf(
                                             buffer, sizeof buffer, "%.*e", digits - 1, value)));
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    const int fixedLength = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (fixedLength > static_cast<int>(scientific.size()))
        return scientific;
    std::string fixed(static_cast<std::size_t>(fixedLength) + 1, '\0');
    std::snprintf(fixed.data(), fixed.size(), "%.*f", decimals, value);
    fixed.pop_back();
    return fixed;
#else
    std::string text;
    AppendShortestText(text, value);
    return text;
#endif
}

void AppendShortestText(std::string& text, double value)
{
#ifdef BRELVOX_NO_FLOAT_CHARCONV
    text += ShortestText(value);
#else
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text.append(buffer, end);
#endif
}
