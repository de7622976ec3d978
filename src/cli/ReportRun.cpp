#include "ReportRun.h"

#include "RequestedCase.h"
#include "ToolOutput.h"

#include "entry/NotesFile.h"
#include "files/IoError.h"
#include "files/TextFile.h"
#include "report/DecimalMark.h"
#include "report/ProgramTitle.h"
#include "report/ResultsReport.h"
#include "report/SavedReport.h"

int RunReport(const ReportRequest& request)
{
    std::optional<CaseInput> input = RequestedCase(request);
    if (!input)
        return RejectedInputStatus;
    if (request.notesPath) {
        try {
            input->notes = ReadNotesFile(*request.notesPath);
        } catch (const IoError& error) {
            return ReportIoFailure(*request.notesPath, error);
        }
    }

    PlainReportText report;
    AppendReport(report, ProgramTitle, *input, AnalyseCase(*input), RegionalDecimalMark());

    try {
        if (request.outputPath)
            ReplaceFileAtomically(*request.outputPath, SavedReportBytes(report.text()));
        else
            WriteStandardOutput(report.text());
    } catch (const IoError& error) {
        return ReportIoFailure(request.outputPath.value_or("standard output"), error);
    }
    return 0;
}
