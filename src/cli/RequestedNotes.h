#pragma once

#include <optional>
#include <string>
#include <vector>

// The user's notes from the --notes file; nothing, once the reason is told on standard
// error, when the file cannot be read, is not a regular file, or is longer than any notes
// file is.
std::optional<std::vector<std::string>> RequestedNotes(const std::string& path);
