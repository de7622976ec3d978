#include "RequestedCase.h"

#include "FileClash.h"
#include "ToolOutput.h"

#include "entry/BatteryScoreEntry.h"
#include "entry/MessageLine.h"
#include "entry/NotesFile.h"
#include "entry/ScoreEntry.h"
#include "files/IoError.h"
#include "report/NumberFormat.h"

#include <iostream>
#include <tuple>

namespace {

// Whether the files the request names to be written leave the notes file, and each
// other, alone; tells the first clash when they do not.
bool FilesAreApart(const ReportRequest& request)
{
    std::vector<NamedFile> files;
    for (const auto& [role, path, isOutput] : {std::tuple("--notes", &request.notesPath, false),
                                               std::tuple("--output", &request.outputPath, true),
                                               std::tuple("--chart", &request.chartPath, true),
                                               std::tuple("--pdf", &request.pdfPath, true)})
        if (*path)
            files.push_back({role, *path, isOutput});
    const std::optional<FileClash> clash = FindFileClash(files);
    if (clash)
        TellProblem(clash->where, clash->message + "; nothing was written");
    return !clash;
}

// The lines of the --notes file; nothing, once told why, when the file cannot be read, is
// not a regular file, or is longer than any notes file is.
std::optional<std::vector<std::string>> RequestedNotes(const std::string& path)
{
    try {
        std::optional<std::vector<std::string>> notes = ReadNotesFile(path);
        if (!notes)
            TellProblem(path, "longer than " +
                                  FormatInteger(static_cast<long long>(NotesFileReadLimit), 1) +
                                  " bytes, which no notes file is (the worksheet's notes hold " +
                                  FormatInteger(MaxNotesLength, 1) +
                                  " characters); it is not read");
        return notes;
    } catch (const IoError& error) {
        ReportUnreadableInput(path, error);
        return std::nullopt;
    }
}

// The case once its scores passed, with the request's choices and notes; nothing once told
// why not. A rejected score's warning, which breaks its lines at carriage returns for the
// box, is told on one line.
template <typename Validation>
std::optional<CaseInput> CompleteCase(const ReportRequest& request, const Validation& validation)
{
    if (!validation.passed()) {
        std::cerr << "brelvox-report: " << MessageLine(validation.message) << '\n';
        return std::nullopt;
    }
    if (!FilesAreApart(request))
        return std::nullopt;
    CaseInput input;
    input.scores.assign(validation.scores.begin(), validation.scores.end());
    input.criterion = request.criterion;
    input.basis = request.basis;
    if (request.notesPath) {
        std::optional<std::vector<std::string>> notes = RequestedNotes(*request.notesPath);
        if (!notes)
            return std::nullopt;
        input.notes = std::move(*notes);
    }
    return input;
}

} // namespace

std::optional<CaseInput> RequestedCase(const ReportRequest& request, const Battery& battery)
{
    if (IsWais3(battery))
        return CompleteCase(request, ValidateScoreFields(request.scoreTexts));
    return CompleteCase(request, ValidateBatteryScoreFields(battery, request.batteryScoreTexts));
}
