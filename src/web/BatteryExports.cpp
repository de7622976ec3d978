// The battery functions the web page calls: a battery file read and checked, the score
// fields of its Indices and their check, its base rates and its report. The battery in use
// is this module's own; several score texts cross as one text, each ended by a line feed.
// A returned text stays valid until the next call of this family.

#include "BatteryInUse.h"
#include "JoinedTexts.h"
#include "NormsTransfer.h"
#include "PageChart.h"

#include "analysis/CaseAnalysis.h"
#include "battery/BatteryFile.h"
#include "battery/MatrixNorms.h"
#include "chart/ProfileChartContent.h"
#include "entry/BatteryScoreEntry.h"
#include "entry/NotesFile.h"
#include "entry/StateFile.h"
#include "report/BatteryReport.h"
#include "report/ReportText.h"

#include <emscripten.h>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<Battery>& inUse = BatteryInUse();
std::string message;
std::string returned;

const char* Returned(std::string text)
{
    returned = std::move(text);
    return returned.c_str();
}

// The case of scores that passed the check, without notes.
CaseInput CaseOf(const char* texts, int criterion, int basis)
{
    CaseInput input;
    input.scores = ValidateBatteryScoreFields(*inUse, SplitJoinedTexts(texts)).scores;
    input.criterion = AbnormalityCriterion(criterion);
    input.basis = static_cast<DeviationBasis>(basis);
    return input;
}

} // namespace

std::optional<Battery>& BatteryInUse()
{
    static std::optional<Battery> battery;
    return battery;
}

// Told to the page's worker while the norms are computed.
EM_JS(void, brelvoxTellNormsProgress, (double fractionDone), {
    if (Module['onNormsProgress'])
        Module['onNormsProgress'](fractionDone);
});

extern "C" {

// Reads the `length` bytes of a battery file and makes it the battery in use: 1 for a
// battery, 0 for one that is the built-in WAIS-III (IsWais3); -1 when it cannot be used,
// the reason then coming from brelvoxBatteryMessage and the battery in use staying.
EMSCRIPTEN_KEEPALIVE int brelvoxUseBattery(const char* bytes, int length)
{
    const std::string text(bytes, static_cast<std::size_t>(length));
    try {
        inUse = ParseBatteryText(text);
    } catch (const BatteryFileError& error) {
        message = error.what();
        return -1;
    }
    return IsWais3(*inUse) ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryMessage()
{
    return message.c_str();
}

EMSCRIPTEN_KEEPALIVE int brelvoxBatteryIndexCount()
{
    return inUse->indexCount();
}

// The caption of the score field of Index `index` (from 0).
EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryCaption(int index)
{
    return Returned(BatteryFieldCaption(*inUse, index));
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryName()
{
    return inUse->name.c_str();
}

// The title of the battery's worksheet, viewer and reports.
EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryTitle()
{
    return Returned(BatteryProgramTitle(*inUse));
}

// The battery as the desktop keeps it beside its state file.
EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryFileText()
{
    return Returned(BatteryFileText(*inUse));
}

// The field (from 0) whose score Compute rejects, -1 when all pass; the warning then comes
// from brelvoxBatteryMessage.
EMSCRIPTEN_KEEPALIVE int brelvoxCheckBatteryScores(const char* texts)
{
    const BatteryScoreValidation validation =
        ValidateBatteryScoreFields(*inUse, SplitJoinedTexts(texts));
    message = validation.message;
    return validation.failedField;
}

// The bytes of the desktop's battery scores file for the score texts.
EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryStateContent(const char* texts)
{
    return Returned(StateFileContent(SplitJoinedTexts(texts)));
}

// Whether the report can be written at once, or the norms must be computed first.
EMSCRIPTEN_KEEPALIVE int brelvoxHasBatteryNorms()
{
    return HasCachedBatteryNorms(*inUse) ? 1 : 0;
}

// Computes the norms of the battery in use, telling the progress to the module's
// onNormsProgress; they come back as text for brelvoxKeepBatteryNorms.
EMSCRIPTEN_KEEPALIVE const char* brelvoxComputeBatteryNorms()
{
    return Returned(NormsAsText(ComputeBatteryNorms(*inUse, [](double fractionDone) {
        brelvoxTellNormsProgress(fractionDone);
        return true;
    })));
}

EMSCRIPTEN_KEEPALIVE void brelvoxKeepBatteryNorms(const char* normsText)
{
    KeepBatteryNorms(*inUse, NormsFromText(normsText));
}

// The report of one case as the viewer appends it; the scores must have passed the check
// and the norms be there. `notes` holds the notes' lines, each ended by a line feed.
EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryReport(const char* texts, int criterion, int basis,
                                                      const char* notes, const char* decimalMark,
                                                      int followsEarlierText)
{
    CaseInput input = CaseOf(texts, criterion, basis);
    input.notes = SplitNotesLines(notes);
    const BatteryNorms& norms = CachedBatteryNorms(*inUse);
    PlainReportText report(followsEarlierText != 0);
    AppendBatteryReport(report, BatteryProgramTitle(*inUse), *inUse, norms, input,
                        AnalyseCase(*inUse, norms, input), decimalMark);
    return Returned(report.text());
}

// The chart of the case whose report brelvoxBatteryReport writes for the same scores,
// criterion, basis and decimal mark.
EMSCRIPTEN_KEEPALIVE const char* brelvoxBatteryChartSvg(const char* texts, int criterion, int basis,
                                                        const char* decimalMark)
{
    const CaseInput input = CaseOf(texts, criterion, basis);
    const BatteryNorms& norms = CachedBatteryNorms(*inUse);
    return PageChartSvg(
        ComposeBatteryProfileChart(*inUse, input, AnalyseCase(*inUse, norms, input), decimalMark));
}

} // extern "C"
