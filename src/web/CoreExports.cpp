// The functions the web page calls. Texts cross as UTF-8; a returned text stays valid
// until the next call of the same family.

#include "PageCase.h"

#include "analysis/CaseAnalysis.h"
#include "entry/NotesFile.h"
#include "entry/ScoreEntry.h"
#include "entry/StateFile.h"
#include "files/IoError.h"
#include "report/ProgramTitle.h"
#include "report/ReportText.h"
#include "report/ResultsReport.h"
#include "report/SavedReport.h"

#include <emscripten.h>
#include <string>

namespace {

std::string checkMessage;
std::string reportText;
std::string savedBytes;
std::string stateText;
std::string restoreError;

} // namespace

extern "C" {

// The field (0 to 3) whose score Compute rejects, -1 when all pass; the warning then
// comes from brelvoxCheckMessage.
EMSCRIPTEN_KEEPALIVE int brelvoxCheckScores(const char* vc, const char* po, const char* wm,
                                            const char* ps)
{
    const ScoreValidation validation = ValidateScoreFields({vc, po, wm, ps});
    checkMessage = validation.message;
    return validation.failedField;
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxCheckMessage()
{
    return checkMessage.c_str();
}

EMSCRIPTEN_KEEPALIVE int brelvoxKeyAllowed(unsigned key)
{
    return NumericKeyFilter(static_cast<char32_t>(key)) ? 1 : 0;
}

// The report of one case as the viewer appends it; the scores must have passed the check.
// `notes` holds the notes' lines, each ended by a line feed as a notes file's are.
EMSCRIPTEN_KEEPALIVE const char* brelvoxReport(const char* vc, const char* po, const char* wm,
                                               const char* ps, int criterion, int basis,
                                               const char* notes, const char* decimalMark,
                                               int followsEarlierText)
{
    CaseInput input = PageCase(vc, po, wm, ps, criterion, basis);
    input.notes = SplitNotesLines(notes);
    PlainReportText report(followsEarlierText != 0);
    AppendReport(report, ProgramTitle, input, AnalyseCase(Wais3Battery(), Wais3Norms(), input),
                 decimalMark);
    reportText = report.text();
    return reportText.c_str();
}

// The bytes Save Output writes for the viewer's text.
EMSCRIPTEN_KEEPALIVE const char* brelvoxSavedBytes(const char* viewerText)
{
    savedBytes = SavedReportBytes(viewerText);
    return savedBytes.c_str();
}

// What the page keeps of a Compute in the browser's storage: the state file's bytes for
// the four score texts.
EMSCRIPTEN_KEEPALIVE const char* brelvoxStateContent(const char* vc, const char* po, const char* wm,
                                                     const char* ps)
{
    stateText = StateFileContent({vc, po, wm, ps});
    return stateText.c_str();
}

// The `count` score texts the stored bytes restore, each ended by a line feed; the message
// of a token that is no number then comes from brelvoxRestoreError (empty for none).
EMSCRIPTEN_KEEPALIVE const char* brelvoxRestoredScores(const char* stored, int count)
{
    const RestoredScores restored = ReadStateFileContent(stored, count);
    stateText.clear();
    for (const std::string& text : restored.fieldTexts)
        stateText += text + '\n';
    restoreError = restored.errorCode ? IoError::MessageFor(*restored.errorCode) : "";
    return stateText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxRestoreError()
{
    return restoreError.c_str();
}

} // extern "C"
