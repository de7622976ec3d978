#pragma once

#include "CommandLine.h"

#include <optional>

// The case the command line asks for: its scores read and checked as the worksheet's
// Compute does, with the chosen criterion and basis. A rejected score is told on standard
// error, one line per line of the warning, and gives nothing.
std::optional<CaseInput> RequestedCase(const ReportRequest& request);
