// The worksheet's Compute, for the built-in WAIS-III and every other battery alike, and the
// scores it keeps between runs: saved by each Compute, restored at start, removed by Clear
// Data.
#include "NormsComputation.h"
#include "RadioGroup.h"
#include "StateFilePath.h"
#include "TemplateForm.h"

#include "analysis/CaseAnalysis.h"
#include "battery/MatrixNorms.h"
#include "entry/BatteryScoreEntry.h"
#include "entry/StateFile.h"
#include "entry/StateFileLocation.h"
#include "files/IoError.h"
#include "files/TextFile.h"
#include "dialogs/ErrorDisplay.h"
#include "dialogs/MessageBox.h"
#include "viewer/TemplateResults.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// One Compute for the built-in WAIS-III and every other battery: the fields in use are
// checked in order, the first that fails is told and takes the focus; then the scores are
// kept, and the case analysed with the battery's norms, once a battery that has none yet
// has had them computed, and reported.
void TfrmTemplate::cmdComputeClick()
{
    const Battery battery = batteryInUse();
    const BatteryScoreValidation validation = ValidateBatteryScoreFields(battery, scoreTexts());
    if (!validation.passed()) {
        showScoreProblem(validation.message, validation.failedField);
        return;
    }

    bool saved = false;
    ErrorDisplay::Guard([&] {
        SaveCurrentData();
        saved = true;
    });
    if (!saved)
        return;
    CaseInput input;
    input.scores = validation.scores;
    input.criterion = chosenCriterion();
    input.basis = chosenBasis();
    input.notes = notesAsDisplayed();
    if (HasCachedBatteryNorms(battery)) {
        showReport(battery, CachedBatteryNorms(battery), input);
        return;
    }
    m_normsComputation = std::make_unique<NormsComputation>(
        battery, *this,
        [this, battery, input](const BatteryNorms& norms) { showReport(battery, norms, input); });
}

// The viewer shows itself, takes its caption and appends the report; the worksheet steps
// aside.
void TfrmTemplate::showReport(const Battery& battery, const BatteryNorms& norms,
                              const CaseInput& input)
{
    m_viewer->showReport(battery, norms, input, AnalyseCase(battery, norms, input),
                         mnuReliabilityAnalyses->isChecked());
    hide();
}

std::vector<std::string> TfrmTemplate::scoreTexts() const
{
    const std::array<QLineEdit*, 8> fields = entryFields();
    std::vector<std::string> texts;
    for (int k = 0; k < inputCount(); ++k)
        texts.push_back(fields[static_cast<std::size_t>(k)]->text().toStdString());
    return texts;
}

void TfrmTemplate::showScoreProblem(const std::string& message, int field)
{
    MessageBox::Warning(QString::fromStdString(message));
    entryFields()[static_cast<std::size_t>(field)]->setFocus();
}

AbnormalityCriterion TfrmTemplate::chosenCriterion() const
{
    return AbnormalityCriterion(RadioGroup1->itemIndex());
}

DeviationBasis TfrmTemplate::chosenBasis() const
{
    return static_cast<DeviationBasis>(RadioGroup3->itemIndex());
}

void TfrmTemplate::btnclearDataClick()
{
    for (QLineEdit* field : entryFields())
        field->clear();
    memoComments->clear();
    if (const std::optional<std::string> path = scoresFilePath())
        DeleteFileIfPresent(*path);
    txtInput1->setFocus();
}

// Restores the scores of the last Compute. Fields read before a bad number keep their
// values; the failure is raised once they are in place. Whatever else lies where the file
// should be (a folder, a pipe, a link) is reported, not read.
void TfrmTemplate::LoadPreviousData()
{
    showScoreRows();
    const std::optional<std::string> path = scoresFilePath();
    if (!path || !AnythingAt(*path))
        return;
    CheckStateFileFolder(*path, ProgramFolder());
    const RestoredScores restored = ReadStateFile(*path, inputCount());
    const std::array<QLineEdit*, 8> fields = entryFields();
    for (std::size_t k = 0; k < restored.fieldTexts.size(); ++k)
        fields[k]->setText(QString::fromStdString(restored.fieldTexts[k]));
    if (restored.errorCode)
        throw IoError(*restored.errorCode);
}

// The first Compute of an installed program creates the user's state folder. A link where
// the file should be is replaced, and what it points to left alone.
void TfrmTemplate::SaveCurrentData()
{
    const std::optional<std::string> path = scoresFilePath();
    if (!path)
        return;
    CreateStateFileFolder(*path);
    CheckStateFileFolder(*path, ProgramFolder());
    ReplaceFileAtomically(*path, StateFileContent(scoreTexts()), NewFileAccess::OwnerOnly,
                          LinkAtPath::Replaced);
}
