#include "ReportRun.h"

#include "DecimalMark.h"
#include "IoError.h"
#include "NotesFile.h"
#include "ProgramTitle.h"
#include "ResultsReport.h"
#include "ScoreEntry.h"
#include "TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

std::string JoinLines(const std::vector<std::string>& lines, std::string_view lineEnd)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

void WriteStandardOutput(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw IoError::FromErrno(errno);
}

int ReportIoFailure(std::string_view where, const IoError& error)
{
    std::cerr << "brelvox-report: " << where << ": " << error.what() << '\n';
    return IoFailureStatus;
}

} // namespace

int RunReport(const ReportRequest& request)
{
    const ScoreValidation validation = ValidateScoreFields(request.scoreTexts);
    if (!validation.passed()) {
        // The warning box breaks its lines at carriage returns; a terminal wants line feeds.
        std::string message = validation.message;
        std::replace(message.begin(), message.end(), '\r', '\n');
        std::cerr << message << '\n';
        return ScoreRejectedStatus;
    }

    CaseInput input;
    input.scores = validation.scores;
    input.criterion = request.criterion;
    input.basis = request.basis;
    if (request.notesPath) {
        try {
            input.notes = ReadNotesFile(*request.notesPath);
        } catch (const IoError& error) {
            return ReportIoFailure(*request.notesPath, error);
        }
    }

    LineList report;
    AppendReport(report, ProgramTitle, input, AnalyseCase(input), RegionalDecimalMark());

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
