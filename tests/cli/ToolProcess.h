#pragma once

#include <string>
#include <utility>
#include <vector>

// Runs a program as a user's shell would and collects what it printed.

struct ProcessOutcome {
    int exitStatus = -1; // -1 when the process did not exit on its own
    std::string out;
    std::string err;
    bool timedOut = false; // still running at the time limit, and killed then
};

struct ProcessOptions {
    // Set on top of the test's environment, from which every locale setting is removed
    // first, so that a developer's own locale cannot change a report.
    std::vector<std::pair<std::string, std::string>> environment;
    // Where standard output goes; captured when empty.
    std::string standardOutput;
    // Whether standard output is added to the end of that file, as ">>" does.
    bool appendOutput = false;
    // The largest file, in bytes, the process may write; none when negative.
    long fileSizeLimit = -1;
    // The most memory, in bytes, the process may map; none when negative.
    long addressSpaceLimit = -1;
    // Where the process starts; the test's own folder when empty.
    std::string workingFolder;
    // The user (and group of the same number) the process runs as, for a test run by root;
    // the test's own user when negative.
    long user = -1;
    // A process still running this long is killed, so that a test of one that hangs fails
    // instead of waiting for ever.
    int timeLimitSeconds = 60;
};

// `program` is a path, or a name looked up in PATH. A process killed at the time limit is
// a test failure, with the program and its arguments named.
ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options = {});
