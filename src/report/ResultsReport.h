#pragma once

#include "ReportText.h"

#include "analysis/CaseAnalysis.h"

#include <string>
#include <string_view>

// Appends one complete plain-text report of `result` to `report`, laid out for a
// fixed-pitch font. A report that follows earlier text is set off by a separator
// block. Numbers use `decimalMark` as the decimal separator.
void AppendReport(ReportText& report, const std::string& programTitle, const CaseInput& input,
                  const AnalysisResult& result, std::string_view decimalMark);
