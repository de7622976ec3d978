#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The two encodings in which spreadsheets save CSV text: UTF-8, and Windows-1252 where a
// spreadsheet in Western Europe saves plain CSV.
enum class TextEncoding { Utf8, Windows1252 };

// The position of the first byte that does not belong to a well-formed UTF-8 character
// (RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF); npos when all do.
std::size_t FirstNonUtf8Byte(std::string_view text);

// The same characters in UTF-8. The five bytes that Windows-1252 leaves unassigned
// become the control characters of the same number, as in Latin-1.
std::string Windows1252ToUtf8(std::string_view text);
