#pragma once

#include "CaseAnalysis.h"

#include <array>
#include <optional>
#include <string>

// One report asked for on the command line.
struct ReportRequest {
    int criterion = 4;                     // the worksheet's start-up choice, 5%
    int basis = ComparisonToMean;          // DeviationBasis
    std::optional<std::string> notesPath;  // lines of this file are the user's notes
    std::optional<std::string> outputPath; // written as a saved results file instead of stdout
    std::array<std::string, 4> scoreTexts; // VC, PO, WM, PS as typed, checked later
};

struct CommandLine {
    ReportRequest request;
    // Set when the tool is to stop at once: after --help (0) or a usage error.
    std::optional<int> exitStatus;
};

// Reads the arguments. Help goes to standard output; a usage error is printed with the
// usage text to standard error.
CommandLine ParseCommandLine(int argc, const char* const argv[]);
