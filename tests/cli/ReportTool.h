#pragma once

#include "ToolProcess.h"

#include <string>
#include <vector>

// Runs the built brelvox-report with `arguments`.
ProcessOutcome RunReportTool(const std::vector<std::string>& arguments,
                             const ProcessOptions& options = {});

// The lines of a text whose every line ends in LF.
std::vector<std::string> SplitLines(const std::string& text);
std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineEnd);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// A fresh folder for one test's files, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::vector<std::string> fileNames() const;

private:
    std::string m_path;
};
