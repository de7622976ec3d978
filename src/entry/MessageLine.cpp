/*
 * Copies a message character by character, holding back each gap until the next character shows
 * whether a blank belongs there.
 */
#include "MessageLine.h"

namespace {

bool IsLayout(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

} // namespace

std::string MessageLine(std::string_view message)
{
    std::string line;
    bool gap = false;
    for (const char c : message) {
        if (IsLayout(c)) {
            gap = true;
            continue;
        }
        if (gap && !line.empty() && line.back() != '(' && c != ')')
            line += ' ';
        gap = false;
        line += c;
    }
    return line;
}
