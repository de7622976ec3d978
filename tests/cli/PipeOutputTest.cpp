// Outputs that are no file to replace: standard output as a path while it is a pipe (as
// `| cat` and a shell's process substitution give it), a pipe nobody reads, and a folder.
#include "ReportTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

const std::string Cases = std::string(EXAMPLES_DIR) + "/cases.csv";
const std::vector<std::string> WorkedExample = {"110", "95", "100", "80"};

// The additions go to the end here, so that the scores follow the options.
std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(PipeOutput, StandardOutputNamedAsAFileIsWrittenAsItIs)
{
    // The runs with "-" give the texts that the named paths must reproduce.
    const std::string table = RunReportTool({"--batch", Cases, "--csv", "-"}).out;
    const std::string report = RunReportTool(With({"--output", "-"}, WorkedExample)).out;
    const struct {
        const char* rule;
        std::vector<std::string> arguments;
        // Only the beginning of the output is compared: the whole table or report for the text
        // outputs, and the file signature alone for the PDF.
        std::string startOfOutput;
    } rows[] = {
        {"the results table to /dev/stdout", {"--batch", Cases, "--csv", "/dev/stdout"}, table},
        {"the results table to the descriptor, as a process substitution names it",
         {"--batch", Cases, "--csv", "/proc/self/fd/1"}, table},
        {"the report to /dev/stdout", With({"--output", "/dev/stdout"}, WorkedExample), report},
        {"the case file to /dev/stdout", With({"--pdf", "/dev/stdout"}, WorkedExample), "%PDF-"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        const ProcessOutcome run = RunReportTool(row.arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.out.substr(0, row.startOfOutput.size()), row.startOfOutput);
    }
}

TEST(PipeOutput, WhatCannotTakeTheOutputSaysWhy)
{
    ScratchFolder folder;
    const std::string fifo = folder.file("no-reader");
    // Opening a FIFO for writing normally waits until some program opens it for reading. Nobody
    // does here, so the tool has to report the missing reader instead of waiting for one.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.file("results"));
    const struct {
        const char* rule;
        std::string output;
        std::string message;
    } rows[] = {
        {"a pipe that no program reads", fifo,
         ": I/O error 1006 (no program reads from the pipe, or the device is not there)\n"},
        {"a folder", folder.file("results"), ": File access denied (it is a folder, not a file)\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        // The folder and the FIFO both exist beforehand, so each row meets something already
        // standing under the output's name.
        const ProcessOutcome run = RunReportTool({"--batch", Cases, "--csv", row.output});
        EXPECT_EQ(run.exitStatus, 3);
        // All of standard error is compared, so the message must name the path as it was given and
        // nothing else may be printed.
        EXPECT_EQ(run.err, "brelvox-report: " + row.output + row.message);
    }
}

} // namespace
