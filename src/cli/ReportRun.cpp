#include "ReportRun.h"

#include "RequestedCase.h"
#include "ToolOutput.h"

#include "report/DecimalMark.h"
#include "report/ProgramTitle.h"
#include "report/ResultsReport.h"
#include "report/SavedReport.h"

int RunReport(const ReportRequest& request)
{
    const std::optional<CaseInput> input = RequestedCase(request);
    if (!input)
        return RejectedInputStatus;

    PlainReportText report;
    AppendReport(report, ProgramTitle, *input, AnalyseCase(*input), RegionalDecimalMark());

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
