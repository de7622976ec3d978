#pragma once

#include "ReportLayout.h"
#include "ReportText.h"

#include "analysis/CaseAnalysis.h"

#include <string>
#include <string_view>

// Writes one report of a case in the layout both the WAIS-III and any battery follow.
void WriteReport(ReportText& report, const std::string& programTitle, const ReportLayout& layout,
                 const CaseInput& input, const AnalysisResult& result,
                 std::string_view decimalMark);
