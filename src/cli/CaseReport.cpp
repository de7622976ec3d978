/*
 * Analyses one case against its battery's norms, then composes the report from that same result,
 * so the returned numbers and text agree.
 */
#include "CaseReport.h"

#include "battery/MatrixNorms.h"
#include "report/BatteryReport.h"
#include "report/ExtendedReport.h"

CaseReport ReportCase(const ReportRequest& request, const Battery& battery,
                      const CaseInput& input, std::string_view decimalMark)
{
    const BatteryNorms& norms = CachedBatteryNorms(battery);
    CaseReport analysed{AnalyseCase(battery, norms, input), PlainReportText()};
    AppendBatteryReport(analysed.report, BatteryProgramTitle(battery), battery, norms, input,
                        analysed.result, decimalMark);
    // Appended last, so that these analyses follow the complete battery report.
    if (request.extended)
        AppendExtendedReport(analysed.report, battery, input.basis, input.scores, decimalMark);
    return analysed;
}
