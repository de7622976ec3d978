#pragma once

#include <optional>
#include <string>
#include <vector>

// A file the command line names: what it is for and its path; for an output, no path or
// "-" is standard output.
struct NamedFile {
    std::string role; // "--batch", "--csv", ...
    std::optional<std::string> path;
    bool isOutput = false;
};

// An output that would overwrite an input or another output: its name ("standard output"
// for that) and what it clashes with, "ROLE names the same file as ROLE".
struct FileClash {
    std::string where;
    std::string message;
};

// The first output that would overwrite an input or another output: the same file by
// device and inode, whatever links and spellings lead to it; two outputs on standard
// output; standard output redirected to an input file. Nothing when every output is a
// file of its own.
std::optional<FileClash> FindFileClash(const std::vector<NamedFile>& files);
