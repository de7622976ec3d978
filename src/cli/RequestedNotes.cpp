/*
 * Brings the two ways reading notes can fail, an empty result for a file that is too long and an
 * IoError, down to one: the reason on standard error and nothing returned.
 */
#include "RequestedNotes.h"

#include "ToolOutput.h"

#include "entry/NotesFile.h"
#include "files/IoError.h"
#include "report/NumberFormat.h"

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
        // The status is dropped, as the empty result alone tells the caller.
        ReportUnreadableInput(path, error);
        return std::nullopt;
    }
}
