#pragma once

#include "FileReplacement.h"

#include <optional>
#include <string>
#include <string_view>

// Whole-file text I/O that raises IoError on any failure.

bool FileExists(const std::string& path);

// Whether anything at all lies at the path: a file, a folder, a pipe, a link, also one
// that leads nowhere.
bool AnythingAt(const std::string& path);

// Deletes the file if it exists; a failed deletion is ignored.
void DeleteFileIfPresent(const std::string& path);

// Reads a file that is expected to be small, without ever waiting or growing without
// bound: what is not a regular file (a folder, a pipe, a device, a link to one) raises
// NotARegularFile and is not even read; a file longer than `limit` bytes gives
// nothing, having read no more than one byte past the limit.
// With LinkAtPath::Replaced a symbolic link at the path is such a thing too.
std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t limit,
                                                LinkAtPath link = LinkAtPath::Followed);

// Replaces the file's content with `bytes` at once (see FileReplacement): a failure
// leaves any earlier file intact, and an earlier file keeps its mode, owner, group and
// extended attributes.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                           NewFileAccess newFile = NewFileAccess::UserDefault,
                           LinkAtPath link = LinkAtPath::Followed);
