#pragma once

#include <string>
#include <utility>
#include <vector>

// Runs a program as a user's shell would and collects what it printed.

struct ProcessOutcome {
    int exitStatus = -1; // -1 when the process did not exit on its own
    std::string out;
    std::string err;
};

struct ProcessOptions {
    // Set on top of the test's environment, from which every locale setting is removed
    // first, so that a developer's own locale cannot change a report.
    std::vector<std::pair<std::string, std::string>> environment;
    // Where standard output goes; captured when empty.
    std::string standardOutput;
    // The largest file, in bytes, the process may write; none when negative.
    long fileSizeLimit = -1;
};

// `program` is a path, or a name looked up in PATH.
ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options = {});
