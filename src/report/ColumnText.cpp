/*
 * Pads UTF-8 text with blanks to a width counted in characters; the test before each subtraction
 * keeps the unsigned `width - taken` from wrapping for wider text.
 */
#include "ColumnText.h"

#include "text/Utf8.h"

std::size_t ColumnWidth(std::string_view text)
{
    return CharacterCount(text);
}

std::string LeftAligned(std::string text, std::size_t width)
{
    const std::size_t taken = ColumnWidth(text);
    if (taken < width)
        text.append(width - taken, ' ');
    return text;
}

std::string RightAligned(std::string text, std::size_t width)
{
    const std::size_t taken = ColumnWidth(text);
    if (taken < width)
        text.insert(0, width - taken, ' ');
    return text;
}
