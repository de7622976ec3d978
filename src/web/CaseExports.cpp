// The functions the web page calls for a case of the battery in use, the built-in
// WAIS-III's and any other's alike: the keystroke filter, the score fields and their
// check, the scores kept in the browser's storage, the report, the chart and the saved
// text. Several score texts cross as one, each ended by a line feed.

#include "BatteryInUse.h"
#include "CaseInUse.h"
#include "CrossingTexts.h"
#include "PageChart.h"

#include "entry/BatteryScoreEntry.h"
#include "entry/NotesFile.h"
#include "entry/ScoreEntry.h"
#include "entry/StateFile.h"
#include "files/IoError.h"
#include "report/BatteryReport.h"
#include "report/ReportText.h"
#include "report/SavedReport.h"

#include <emscripten.h>
#include <string>

namespace {

std::string checkMessage;
std::string restoreError;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int brelvoxKeyAllowed(unsigned key)
{
    return NumericKeyFilter(static_cast<char32_t>(key)) ? 1 : 0;
}

// The title of the worksheet, the viewer and the reports.
EMSCRIPTEN_KEEPALIVE const char* brelvoxTitle()
{
    return ReturnText(BatteryProgramTitle(BatteryInUse()));
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryName()
{
    return ReturnText(BatteryInUse().name);
}

EMSCRIPTEN_KEEPALIVE int brelvoxIndexCount()
{
    return BatteryInUse().indexCount();
}

// The caption of the score field of Index `index` (from 0).
EMSCRIPTEN_KEEPALIVE const char* brelvoxCaption(int index)
{
    return ReturnText(BatteryFieldCaption(BatteryInUse(), index));
}

// The field (from 0) whose score Compute rejects, -1 when all pass; the warning then comes
// from brelvoxCheckMessage.
EMSCRIPTEN_KEEPALIVE int brelvoxCheckScores(const char* scoreTexts)
{
    const BatteryScoreValidation validation =
        ValidateBatteryScoreFields(BatteryInUse(), SplitJoinedTexts(scoreTexts));
    checkMessage = validation.message;
    return validation.failedField;
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxCheckMessage()
{
    return checkMessage.c_str();
}

// What the page keeps of a Compute in the browser's storage: the state file's bytes.
EMSCRIPTEN_KEEPALIVE const char* brelvoxStateContent(const char* scoreTexts)
{
    return ReturnText(StateFileContent(SplitJoinedTexts(scoreTexts)));
}

// The score texts that the stored bytes restore, each ended by a line feed; the message of
// a token that is no number then comes from brelvoxRestoreError (empty for none).
EMSCRIPTEN_KEEPALIVE const char* brelvoxRestoredScores(const char* stored)
{
    const RestoredScores restored = ReadStateFileContent(stored, BatteryInUse().indexCount());
    std::string texts;
    for (const std::string& text : restored.fieldTexts)
        texts += text + '\n';
    restoreError = restored.errorCode ? IoError::MessageFor(*restored.errorCode) : "";
    return ReturnText(texts);
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxRestoreError()
{
    return restoreError.c_str();
}

// Whether the report can be written at once, or the battery's base rates must be computed
// first (never for the built-in WAIS-III, whose are fixed).
EMSCRIPTEN_KEEPALIVE int brelvoxHasNorms()
{
    return HasNormsInUse() ? 1 : 0;
}

// The report of one case as the viewer appends it; the scores must have passed the check
// and the base rates be there. `notes` holds the notes' lines, each ended by a line feed
// as a notes file's are. The reliability and profile analyses come from the battery
// module's brelvoxExtendedReport.
EMSCRIPTEN_KEEPALIVE const char* brelvoxReport(const char* scoreTexts, int criterion, int basis,
                                               const char* notes, const char* decimalMark,
                                               int followsEarlierText)
{
    CaseInput input = CaseInUse(scoreTexts, criterion, basis);
    input.notes = SplitNotesLines(notes);
    PlainReportText report(followsEarlierText != 0);
    AppendCaseReport(report, input, decimalMark);
    return ReturnText(report.text());
}

// The chart of the case whose report brelvoxReport writes for the same scores, criterion,
// basis and decimal mark.
EMSCRIPTEN_KEEPALIVE const char* brelvoxChartSvg(const char* scoreTexts, int criterion, int basis,
                                                 const char* decimalMark)
{
    return PageChartSvg(CaseChart(CaseInUse(scoreTexts, criterion, basis), decimalMark));
}

// The bytes Save Output writes for the viewer's text.
EMSCRIPTEN_KEEPALIVE const char* brelvoxSavedBytes(const char* viewerText)
{
    return ReturnText(SavedReportBytes(viewerText));
}

} // extern "C"
