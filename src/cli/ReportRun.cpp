#include "ReportRun.h"

#include "DecimalMark.h"
#include "IoError.h"
#include "NotesFile.h"
#include "ProgramTitle.h"
#include "RequestedCase.h"
#include "ResultsReport.h"
#include "TextFile.h"
#include "ToolOutput.h"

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

    LineList report;
    AppendReport(report, ProgramTitle, *input, AnalyseCase(*input), RegionalDecimalMark());

    try {
        if (request.outputPath)
            ReplaceFileAtomically(*request.outputPath, JoinLines(report.lines(), "\r\n"));
        else
            WriteStandardOutput(JoinLines(report.lines(), "\n"));
    } catch (const IoError& error) {
        return ReportIoFailure(request.outputPath.value_or("standard output"), error);
    }
    return 0;
}
