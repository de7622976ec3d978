#include "ReportRun.h"

#include "CaseReport.h"
#include "RequestedCase.h"
#include "ToolOutput.h"

#include "report/DecimalMark.h"
#include "report/SavedReport.h"

namespace {

int WriteReport(const ReportRequest& request, const PlainReportText& report)
{
    // A file, or "-", gets the bytes of a saved results file; plain standard output the
    // text with the terminal's line ends.
    try {
        // Opening, writing and committing share one try block, so an OutputFailure from any of
        // them becomes the exit status.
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
    const std::optional<CaseInput> input = RequestedCase(request, battery);
    if (!input)
        return RejectedInputStatus;
    return WriteReport(request, ReportCase(request, battery, *input, RegionalDecimalMark()).report);
}
