#pragma once

#include <cstddef>
#include <string>

// The rules for the texts a battery brings into every report, chart, results table and
// window: its name, its source and its Indices' names and abbreviations.

// The longest each may be, in characters, so that the report's columns and the worksheet's
// labels stay readable.
inline constexpr std::size_t LongestBatteryName = 40;
inline constexpr std::size_t LongestBatterySource = 200;
inline constexpr std::size_t LongestIndexName = 30;
inline constexpr std::size_t LongestAbbreviation = 8;

// What makes `text` unfit to be shown, as words that follow its subject ("holds a control
// character (U+001B)"): text that is not UTF-8; a control character (a terminal would
// obey an escape sequence in a report, and an SVG with one is not well-formed); a
// character that changes the direction of text (U+202A to U+202E, U+2066 to U+2069), which
// could show a clinician the characters after it in another order than they are; more
// than `longest` characters. "" when there is nothing.
std::string ShownTextProblem(const std::string& text, std::size_t longest);

// Whether the first character is a letter: A to Z in either case, a Latin letter with an
// accent, a Greek or a Cyrillic letter. A spreadsheet takes a cell that starts with "=",
// "+", "-" or "@" for a formula, and an abbreviation names the batch results' columns.
bool StartsWithLetter(const std::string& text);
