#pragma once

#include "ToolProcess.h"

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

#include <string>
#include <vector>

// Runs the built brelvox-report with `arguments`.
ProcessOutcome RunReportTool(const std::vector<std::string>& arguments,
                             const ProcessOptions& options = {});

// The lines of a text whose every line ends in LF.
std::vector<std::string> SplitLines(const std::string& text);
std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineEnd);
