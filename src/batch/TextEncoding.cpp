/*
 * Checks text for well-formed UTF-8 and converts Windows-1252 to UTF-8. The check steps through
 * the text character by character and stops at the first position where none starts; the
 * conversion maps each byte to a character number and encodes that. Neither keeps any state
 * between calls.
 */
#include "TextEncoding.h"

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

// The length of the well-formed character at the start of `text`, or 0 when none starts
// there.
std::size_t CharacterLength(std::string_view text)
{
    // The text must not be empty, which the loop in FirstNonUtf8Byte ensures. The cast keeps bytes
    // from 0x80 up from comparing as negative where char is signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The allowed range of the second byte depends on the first; the rest are 80..BF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0xC0 and 0xC1 are left out because they could only spell characters below 0x80 in
    // overlong form.
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // be a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so a character cut off at the end of the text gives 0 without
    // reading past it.
    if (text.size() < length || !InRange(byte(1), low, high))
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!InRange(byte(i), 0x80, 0xBF))
            return 0;
    return length;
}

// Three bytes are enough because the characters passed in are single bytes or 16-bit table
// entries. 0x20AC becomes E2 82 AC.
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
        const std::size_t length = CharacterLength(text.substr(at));
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    // A lower bound: bytes from 0x80 up grow to two or three.
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, InRange(byte, 0x80, 0x9F) ? HighControls[byte - 0x80] : byte);
    }
    return out;
}
