/*
 * Turns texts, lengths and colours into strings that can stand in SVG markup.
 */
#include "SvgMarkup.h"

#include <cmath>
#include <cstdio>

std::string SvgEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            // Compared as unsigned, the bytes of a multi-byte UTF-8 character are 0x80 or more and
            // pass; as negative chars they would be lost. Line feeds and carriage returns are
            // dropped too.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                escaped += c;
        }
    }
    return escaped;
}

std::string SvgNumber(double millimetres)
{
    // Whole thousandths, so that no locale's decimal mark and no exponent can appear.
    const long long thousandths = std::llround(millimetres * 1000);
    const long long whole = std::llabs(thousandths) / 1000;
    // The sign comes from the rounded value, so -0.25 keeps it though its whole part is 0, and
    // -0.0001 is written as 0.
    std::string text = (thousandths < 0 ? "-" : "") + std::to_string(whole);
    // Adding 1000 and cutting the first digit keeps leading zeros: for 3.05, 50 becomes 1050, then
    // 050, then 05.
    std::string fraction = std::to_string(std::llabs(thousandths) % 1000 + 1000).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? text : text + "." + fraction;
}

std::string SvgColour(const ChartColour& colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}
