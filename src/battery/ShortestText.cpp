#include "ShortestText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

std::string ShortestText(double value)
{
    char buffer[32];
#ifdef BRELVOX_NO_FLOAT_CHARCONV
    // Without to_chars the fewest significant digits that the C library reads back to the
    // same double; 17 always do. Its only locale there is "C", so the point stays a point.
    int length = 0;
    for (int digits = 1; digits <= 17; ++digits) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return std::string(buffer, static_cast<std::size_t>(length));
#else
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
#endif
}
