/*
 * Checks two functions on raw bytes: FirstNonUtf8Byte, which gives the offset of the first fault
 * in a text or npos when there is none, and Windows1252ToUtf8, which converts a text. The
 * converter's output is also passed through the checker, so the two must agree on what UTF-8 is.
 */
#include "batch/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, FirstByteOutsideWellFormedUtf8)
{
    struct Row {
        const char* rule;
        std::string text;
        std::size_t at;
    };
    constexpr std::size_t none = std::string::npos;
    // The offset is that of the faulty character's first byte, not of the place where the fault
    // shows: "ab" followed by two bytes of a three-byte character gives 2, though the missing byte
    // would stand at 4.
    const Row rows[] = {
        {"ASCII", "id,VC\r\n", none},
        {"two, three and four bytes", "\xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80", none},
        {"the last character there is", "\xF4\x8F\xBF\xBF", none},
        {"a Windows-1252 letter", "M\xFCller", 1},
        {"a continuation byte alone", "a\x80", 1},
        {"a character cut short", "ab\xE2\x82", 2},
        {"an overlong form of a slash", "\xC0\xAF", 0},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0},
        {"a surrogate", "x\xED\xA0\x80", 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"a lead byte that never starts a character", "\xF8\x88\x80\x80\x80", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FirstNonUtf8Byte(row.text), row.at) << row.rule;
}

TEST(TextEncoding, Windows1252BecomesTheSameCharactersInUtf8)
{
    struct Row {
        const char* rule;
        std::string bytes;
        std::string utf8;
    };
    // The unassigned bytes keep their value as a code point, so 0x81 becomes U+0081, written C2
    // 81. No input byte is dropped or refused.
    const Row rows[] = {
        {"ASCII unchanged", "id,VC\r\n", "id,VC\r\n"},
        {"letters of Latin-1", "M\xFCller \xC6r\xF8 \xE9", "Müller Ærø é"},
        {"the characters Windows-1252 puts at 0x80 to 0x9F",
         "\x80 \x8A \x91\x92 \x93\x94 \x96 \x97 \x99 \x9F", "€ Š ‘’ “” – — ™ Ÿ"},
        {"bytes it leaves unassigned become their control characters", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"the last byte", "\xFF", "ÿ"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Windows1252ToUtf8(row.bytes), row.utf8) << row.rule;
        // Holds for the unassigned bytes too, whose control characters are still well-formed
        // UTF-8.
        EXPECT_EQ(FirstNonUtf8Byte(Windows1252ToUtf8(row.bytes)), std::string::npos) << row.rule;
    }
}

} // namespace
