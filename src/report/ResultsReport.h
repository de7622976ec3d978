#pragma once

#include "ReportText.h"

#include "analysis/CaseAnalysis.h"

#include <string>
#include <string_view>

// What the first line of the user's notes starts with; the notes' other lines start with
// as many blanks, so that the notes stand in one column.
inline constexpr std::string_view NotesLead = " User's Notes: ";

// Appends one complete plain-text report of `result` to `report`, laid out for a
// fixed-pitch font. A report that follows earlier text is set off by a separator
// block. Numbers use `decimalMark` as the decimal separator.
void AppendReport(ReportText& report, const std::string& programTitle, const CaseInput& input,
                  const AnalysisResult& result, std::string_view decimalMark);
