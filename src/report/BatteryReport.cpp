#include "BatteryReport.h"

void AppendBatteryReport(ReportText& report, const std::string& programTitle,
                         const Battery& battery, const BatteryNorms& norms,
                         const BatteryCaseInput& input, const BatteryResult& result,
                         std::string_view decimalMark)
{
    (void)programTitle, (void)battery, (void)norms, (void)input, (void)result, (void)decimalMark;
    report.appendLine("");
}
