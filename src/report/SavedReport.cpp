/*
 * Writes each line feed as CR LF in one pass, counting them first to reserve the exact final size.
 */
#include "SavedReport.h"

#include <algorithm>

std::string SavedReportBytes(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() +
                  static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    for (const char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}
