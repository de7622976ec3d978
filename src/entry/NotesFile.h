#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's notes from the text of a file: one notes line per line of text. Lines may
// end in LF, CR LF or a lone CR, as older spreadsheets and editors write them, by the same
// rule as the batch file's records; a line end after the last line adds no empty line,
// and a leading UTF-8 byte-order mark is dropped.
std::vector<std::string> SplitNotesLines(std::string_view text);

// The most characters the worksheet's notes hold.
inline constexpr int MaxNotesLength = 250;

// A notes file may hold some 260 times as many bytes as the worksheet's notes hold
// characters, and none that is longer is read.
inline constexpr std::size_t NotesFileReadLimit = 64 * 1024;

// Reads a notes file: nothing when it is longer than NotesFileReadLimit. Raises IoError
// when it cannot be read, and NotARegularFile for a pipe or a device, which is never read.
std::optional<std::vector<std::string>> ReadNotesFile(const std::string& path);
