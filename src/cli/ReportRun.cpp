#include "ReportRun.h"

#include "FileClash.h"
#include "RequestedCase.h"
#include "RequestedNotes.h"
#include "ToolOutput.h"

#include "report/DecimalMark.h"
#include "report/ProgramTitle.h"
#include "report/ResultsReport.h"
#include "report/SavedReport.h"

int RunReport(const ReportRequest& request)
{
    std::optional<CaseInput> input = RequestedCase(request);
    if (!input)
        return RejectedInputStatus;
    if (request.notesPath && request.outputPath) {
        const std::vector<NamedFile> files = {{"--notes", request.notesPath, false},
                                              {"--output", request.outputPath, true}};
        if (const std::optional<FileClash> clash = FindFileClash(files)) {
            TellProblem(clash->where, clash->message + "; nothing was written");
            return RejectedInputStatus;
        }
    }
    if (request.notesPath) {
        std::optional<std::vector<std::string>> notes = RequestedNotes(*request.notesPath);
        if (!notes)
            return RejectedInputStatus;
        input->notes = std::move(*notes);
    }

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
    return 0;
}
