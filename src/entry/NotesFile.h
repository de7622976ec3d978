#pragma once

#include <string>
#include <string_view>
#include <vector>

// The user's notes from the text of a file: one notes line per line of text. Lines may
// end in LF or CR LF; a line end after the last line adds no empty line, and a leading
// UTF-8 byte-order mark is dropped.
std::vector<std::string> SplitNotesLines(std::string_view text);

// Reads a notes file; raises IoError when it cannot be read.
std::vector<std::string> ReadNotesFile(const std::string& path);
