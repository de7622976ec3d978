/*
 * Decodes UTF-8 one character at a time; malformed input yields a one-byte step, so CharacterCount
 * moves on at every turn and ends.
 */
#include "Utf8.h"

Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1, true};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || length > text.size() - at)
        return {};
    // The mask keeps the lead byte's payload: for C3 A9, C3 & 1F is 3, and (3 << 6) | 29 gives E9.
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length; E0 80 80 decodes to 0, below 0x800, and is refused.
    constexpr char32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < Shortest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length, true};
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        at += static_cast<unsigned char>(text[at]) < 0x80 ? 1 : Utf8CharacterAt(text, at).length;
    return count;
}
