#pragma once

#include <string>
#include <string_view>

// Whole-file text I/O that raises IoError on any failure.

bool FileExists(const std::string& path);

// Deletes the file if it exists; a failed deletion is ignored.
void DeleteFileIfPresent(const std::string& path);

// Reads the whole file as bytes.
std::string ReadWholeFile(const std::string& path);

// Replaces the file's content with `bytes`: written to a new file beside it, flushed to
// disk, then renamed over it, so that a failure leaves any earlier file intact.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);
