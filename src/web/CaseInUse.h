#pragma once

#include "analysis/CaseAnalysis.h"
#include "chart/ProfileChartContent.h"
#include "report/ReportText.h"

#include <string_view>

// A case of the battery in use as the page's functions take it: score texts that passed the
// check, each ended by a line feed, and the criterion and basis as the page numbers them.
CaseInput CaseInUse(const char* scoreTexts, int criterion, int basis);

// Appends the case's report, its base rates being there.
void AppendCaseReport(ReportText& report, const CaseInput& input, std::string_view decimalMark);

// The profile chart of the case whose report AppendCaseReport writes.
ProfileChartContent CaseChart(const CaseInput& input, std::string_view decimalMark);
