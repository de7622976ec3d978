/*
 * Checks texts by decoding them one UTF-8 character at a time, and returns the first problem as a
 * phrase. Lengths therefore count code points, not bytes, and are judged after the characters
 * themselves; an empty text has no problem, but does not start with a letter.
 */
#include "TextRules.h"

#include "text/Utf8.h"

#include <cstdio>

namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool ChangesDirection(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsLetter(char32_t c)
{
    // The Latin range leaves out the multiplication and division signs (D7, F7), the Greek one a
    // raised dot (387).
    const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
    const bool greek = (c >= 0x386 && c <= 0x3FF && c != 0x387);
    const bool cyrillic = c >= 0x400 && c <= 0x481;
    return latin || greek || cyrillic;
}

std::string CodePoint(char32_t c)
{
    char text[16];
    // Pads to four digits, so 0x1B reads U+001B.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

} // namespace

std::string ShownTextProblem(const std::string& text, std::size_t longest)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const Utf8Character character = Utf8CharacterAt(text, at);
        if (!character.wellFormed)
            return "is not UTF-8 text";
        const char32_t c = character.codePoint;
        at += character.length;
        if (IsControl(c))
            return "holds a control character (" + CodePoint(c) + ")";
        if (ChangesDirection(c))
            return "holds a character that changes the direction of text (" + CodePoint(c) + ")";
    }
    // A text of exactly `longest` characters still passes.
    if (characters > longest)
        return "is longer than " + std::to_string(longest) + " characters";
    return "";
}

bool StartsWithLetter(const std::string& text)
{
    if (text.empty())
        return false;
    const Utf8Character first = Utf8CharacterAt(text, 0);
    return first.wellFormed && IsLetter(first.codePoint);
}
