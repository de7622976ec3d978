#pragma once

#include "analysis/CaseAnalysis.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the command line asks for: one case's report, chart or case file, or a batch of
// cases.
struct ReportRequest {
    AbnormalityCriterion criterion;
    DeviationBasis basis = DefaultBasis;
    std::optional<std::string> notesPath;  // lines of this file are the user's notes
    std::optional<std::string> outputPath; // written as a saved results file instead of stdout
    std::optional<std::string> chartPath;  // the profile chart is drawn here instead
    std::optional<std::string> pdfPath;    // the chart and the report as one PDF instead
    std::array<std::string, 4> scoreTexts; // VC, PO, WM, PS as typed, checked later
    bool extended = false; // the reliability and profile analyses too, wherever the case shows

    std::optional<std::string> batchPath;   // a CSV file of cases, in place of the scores
    std::optional<std::string> csvPath;     // the batch's results instead of stdout
    std::optional<std::string> reportsPath; // every batch case's report

    std::optional<std::string> batteryPath;     // a battery file: its Indices in place of the four
    bool baseRates = false;                     // the battery's base-rate tables, as CSV
    std::vector<std::string> batteryScoreTexts; // with a battery, every score operand in order
};

struct CommandLine {
    ReportRequest request;
    // Set when the tool is to stop at once: after --help (0) or a usage error
    // (UsageErrorStatus).
    std::optional<int> exitStatus;
};

// Reads the arguments. Help goes to standard output; a usage error is printed with the
// usage text to standard error.
CommandLine ParseCommandLine(int argc, const char* const argv[]);
