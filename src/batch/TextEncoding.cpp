/*
 * Checks a text for UTF-8 character by character, and converts Windows-1252 byte by byte, looking
 * up 0x80 to 0x9F in a table and taking any other byte as the character of the same number.
 */
#include "TextEncoding.h"

#include "text/Utf8.h"

#include <array>
#include <cstdint>

namespace {

// Windows-1252 where it differs from Latin-1: the characters of the bytes 0x80 to 0x9F.
constexpr std::array<std::uint16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool InRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// Writes one to three bytes, enough up to 0xFFFF, which neither a 16-bit table entry nor a single
// byte can exceed. 0x20AC becomes 0xE2, 0x82, 0xAC.
void AppendUtf8(std::string& out, std::uint32_t character)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

} // namespace

std::size_t FirstNonUtf8Byte(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        // ASCII, nearly all of any batch file, needs no decoding.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        // `at` stands on the first byte of a character here, so a malformed one is reported by its
        // start.
        const Utf8Character character = Utf8CharacterAt(text, at);
        if (!character.wellFormed)
            return at;
        at += character.length;
    }
    return std::string_view::npos;
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    // Enough for pure ASCII; a byte from 0x80 up becomes two or three, and the string then grows.
    out.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed; 0x80 would then be negative and miss the table.
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, InRange(byte, 0x80, 0x9F) ? HighControls[byte - 0x80] : byte);
    }
    return out;
}
