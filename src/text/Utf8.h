#pragma once

#include <cstddef>
#include <string_view>

// One character of UTF-8 text: its code point and its bytes. A byte that begins no
// well-formed character (RFC 3629: no overlong form, no surrogate, nothing past U+10FFFF, no
// sequence cut short) is a character of its own, one byte long, with no code point.
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 1;
    bool wellFormed = false;
};

// The character that begins at byte `at` of `text`; expects at < text.size().
Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at);

// How many characters `text` holds, each byte that begins no well-formed character counted
// as one: the columns it takes in a fixed-pitch report, where every character is one
// column wide.
std::size_t CharacterCount(std::string_view text);
