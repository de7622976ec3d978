#include "TextRules.h"

#include <cstdio>

namespace {

constexpr char32_t NotUtf8 = 0xFFFFFFFF;

// The character that starts at `at`, which is moved past it; NotUtf8 for a byte sequence
// that is no UTF-8 character (an overlong form, a surrogate, past U+10FFFF).
char32_t NextCharacter(const std::string& text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
        return lead;
    int following = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        following = 1;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        following = 2;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        following = 3;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return NotUtf8;
    }
    for (int i = 0; i < following; ++i, ++at) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80)
            return NotUtf8;
        c = (c << 6) | (byte(at) & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return NotUtf8;
    return c;
}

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
    const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
    const bool greek = (c >= 0x386 && c <= 0x3FF && c != 0x387);
    const bool cyrillic = c >= 0x400 && c <= 0x481;
    return latin || greek || cyrillic;
}

std::string CodePoint(char32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

} // namespace

std::string ShownTextProblem(const std::string& text, std::size_t longest)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const char32_t c = NextCharacter(text, at);
        if (c == NotUtf8)
            return "is not UTF-8 text";
        if (IsControl(c))
            return "holds a control character (" + CodePoint(c) + ")";
        if (ChangesDirection(c))
            return "holds a character that changes the direction of text (" + CodePoint(c) + ")";
    }
    if (characters > longest)
        return "is longer than " + std::to_string(longest) + " characters";
    return "";
}

bool StartsWithLetter(const std::string& text)
{
    std::size_t at = 0;
    return !text.empty() && IsLetter(NextCharacter(text, at));
}
