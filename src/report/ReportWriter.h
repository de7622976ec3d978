#pragma once

#include "ReportLayout.h"
#include "ReportText.h"

#include "battery/BatteryAnalysis.h"

#include <string>
#include <string_view>

// Writes one report of a case in the layout both the WAIS-III and any battery follow.
void WriteReport(ReportText& report, const std::string& programTitle, const ReportLayout& layout,
                 const BatteryCaseInput& input, const BatteryResult& result,
                 std::string_view decimalMark);
