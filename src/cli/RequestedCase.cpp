#include "RequestedCase.h"

#include "FileClash.h"
#include "ToolOutput.h"

#include "entry/BatteryScoreEntry.h"
#include "entry/NotesFile.h"
#include "entry/ScoreEntry.h"
#include "files/IoError.h"
#include "report/NumberFormat.h"

#include <algorithm>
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
                                  " bytes, which no notes file is (the worksheet's notes hold "
                                  "250 characters); it is not read");
        return notes;
    } catch (const IoError& error) {
        ReportUnreadableInput(path, error);
        return std::nullopt;
    }
}

// Tells a rejected score's warning; the warning box breaks its lines at carriage returns,
// a terminal wants line feeds.
void TellRejectedScore(std::string message)
{
    std::replace(message.begin(), message.end(), '\r', '\n');
    std::cerr << message << '\n';
}

// Fills in the choices and notes once the scores passed; false once told why not.
template <typename Input> bool CompleteInput(const ReportRequest& request, Input& input)
{
    if (!FilesAreApart(request))
        return false;
    input.criterion = request.criterion;
    input.basis = request.basis;
    if (request.notesPath) {
        std::optional<std::vector<std::string>> notes = RequestedNotes(*request.notesPath);
        if (!notes)
            return false;
        input.notes = std::move(*notes);
    }
    return true;
}

} // namespace

std::optional<CaseInput> RequestedCase(const ReportRequest& request)
{
    const ScoreValidation validation = ValidateScoreFields(request.scoreTexts);
    if (!validation.passed()) {
        TellRejectedScore(validation.message);
        return std::nullopt;
    }
    CaseInput input;
    input.scores = validation.scores;
    if (!CompleteInput(request, input))
        return std::nullopt;
    return input;
}

std::optional<BatteryCaseInput> RequestedBatteryCase(const ReportRequest& request,
                                                     const Battery& battery)
{
    const BatteryScoreValidation validation =
        ValidateBatteryScoreFields(battery, request.batteryScoreTexts);
    if (!validation.passed()) {
        TellRejectedScore(validation.message);
        return std::nullopt;
    }
    BatteryCaseInput input;
    input.scores = validation.scores;
    if (!CompleteInput(request, input))
        return std::nullopt;
    return input;
}
