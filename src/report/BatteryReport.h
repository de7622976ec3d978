#pragma once

#include "ReportText.h"

#include "analysis/CaseAnalysis.h"

#include <string>
#include <string_view>

// Appends one complete plain-text report of a battery's case to `report`, laid out as the
// WAIS-III's report with the battery's name and Indices in their places, the battery's
// matrix among the inputs and a line on how its base rates were obtained. The built-in
// WAIS-III (IsWais3) gets the report AppendReport writes, byte for byte.
void AppendBatteryReport(ReportText& report, const std::string& programTitle,
                         const Battery& battery, const BatteryNorms& norms, const CaseInput& input,
                         const AnalysisResult& result, std::string_view decimalMark);

// The title line of the battery's reports: ProgramTitle for the built-in WAIS-III, the
// battery's name in the WAIS-III's place for any other.
std::string BatteryProgramTitle(const Battery& battery);
