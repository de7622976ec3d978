#include "ReportRun.h"

#include "RequestedCase.h"
#include "ToolOutput.h"

#include "battery/MatrixNorms.h"
#include "report/BatteryReport.h"
#include "report/DecimalMark.h"
#include "report/ExtendedReport.h"
#include "report/ProgramTitle.h"
#include "report/ResultsReport.h"
#include "report/SavedReport.h"

namespace {

int WriteReport(const ReportRequest& request, const PlainReportText& report)
{
    // A file, or "-", gets the bytes of a saved results file; plain standard output the
    // text with the terminal's line ends.
    try {
        ToolOutputFile output(request.outputPath);
        output.write(request.outputPath ? SavedReportBytes(report.text()) : report.text());
        output.commit();
    } catch (const OutputFailure& failure) {
        return ReportIoFailure(failure.name(), failure);
    }
    return SuccessStatus;
}

} // namespace

int RunReport(const ReportRequest& request, const Battery& battery)
{
    const std::optional<CaseInput> input = RequestedCase(request);
    if (!input)
        return RejectedInputStatus;
    PlainReportText report;
    AppendReport(report, ProgramTitle, *input, AnalyseCase(Wais3Battery(), Wais3Norms(), *input),
                 RegionalDecimalMark());
    if (request.extended)
        AppendExtendedReport(report, battery, input->basis, input->scores, RegionalDecimalMark());
    return WriteReport(request, report);
}

int RunBatteryReport(const ReportRequest& request, const Battery& battery)
{
    const std::optional<CaseInput> input = RequestedBatteryCase(request, battery);
    if (!input)
        return RejectedInputStatus;
    const BatteryNorms& norms = CachedBatteryNorms(battery);
    PlainReportText report;
    AppendBatteryReport(report, BatteryProgramTitle(battery), battery, norms, *input,
                        AnalyseCase(battery, norms, *input), RegionalDecimalMark());
    if (request.extended)
        AppendExtendedReport(report, battery, input->basis, input->scores, RegionalDecimalMark());
    return WriteReport(request, report);
}
