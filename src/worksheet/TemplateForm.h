#pragma once

#include "analysis/AbnormalityCriterion.h"
#include "analysis/Battery.h"
#include "analysis/DeviationBasis.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class ScrollingClient;
class TfrmTemplateResults;
class NormsComputation;
struct BatteryNorms;
struct CaseInput;

// The worksheet: the program's main window, where the user enters the four Index scores,
// picks the criterion and the basis for differences, writes notes, and runs Compute.
class TfrmTemplate : public QWidget {
    Q_OBJECT

public:
    // `stateFilePath` is where the last scores are kept between runs; without one they are
    // not kept. Creation restores them; a failure to read them is shown and creation goes
    // on.
    explicit TfrmTemplate(std::optional<std::string> stateFilePath);
    ~TfrmTemplate() override;

    // The viewer that Compute shows and appends its reports to, and whose Return to
    // Worksheet shows this window again.
    void setResultsViewer(TfrmTemplateResults* viewer);

    QPlainTextEdit* DescripFld = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* lblComments = nullptr;
    QPlainTextEdit* memoComments = nullptr;
    QFrame* Panel1 = nullptr;
    RadioGroup* RadioGroup3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtInput1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtInput2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtInput3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtInput4 = nullptr;
    // The spare rows, shown for a battery of more than four Indices.
    QLabel* Label5 = nullptr;
    QLineEdit* txtInput5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* txtInput6 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtInput7 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtinput8 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    QFrame* pan1 = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* btnclearData = nullptr;
    QPushButton* ExitBtn = nullptr;
    // The battery menu: F10, the context-menu key or a right click open it, so that the
    // worksheet looks as it always has.
    QMenu* mnuBattery = nullptr;
    QAction* mnuOpenBattery = nullptr;
    QAction* mnuMatrixEntry = nullptr;
    QAction* mnuWais3 = nullptr;
    QAction* mnuReliabilityAnalyses = nullptr; // checked: each report adds those analyses
    // Marked, and named after it, while a battery other than the WAIS-III is in use.
    QAction* mnuBatteryInUse = nullptr;

    void FormShow();
    void ExitBtnClick();
    void DescripFldChange();
    void memoCommentsEnter();
    void memoCommentsKeyUp(int key);
    void memoCommentsExit();
    void cmdComputeClick();
    void btnclearDataClick();
    void LoadPreviousData();
    void SaveCurrentData();

    // The battery whose scores the worksheet takes: nothing for the built-in WAIS-III. A
    // WAIS-III that gives reliabilities is kept here, and is the WAIS-III for all else.
    const std::optional<Battery>& battery() const { return m_battery; }
    // Makes `battery` the one in use, kept beside the state file for the next start; the
    // WAIS-III, with reliabilities or without, goes back to its own fields and file. Starts
    // with empty score fields.
    void useBattery(const Battery& battery);
    // Reads a battery file and uses it; a file that cannot be read or used is reported
    // and the battery in use stays.
    void openBatteryFile(const QString& path);
    void mnuOpenBatteryClick();
    void mnuMatrixEntryClick();
    void mnuWais3Click();
    void mnuReliabilityAnalysesClick(bool checked);
    void showBatteryMenu(const QPoint& globalPlace);

    // Key typed in a score field; false when the key is refused.
    bool txtInputKeyPress(const QKeyEvent& event);
    // Key released in a score field.
    void txtInputKeyUp(QLineEdit& field);

    // The notes as the memo shows them: a line wrapped at the memo's width counts as two,
    // an empty last line not at all.
    std::vector<std::string> notesAsDisplayed() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static constexpr int CollapsedNotesHeight = 25;
    static constexpr int ExpandedNotesHeight = 70;

    void createControls();
    void createScoreRows();
    void setKeyboardOrder();
    void nameControls();
    void FormCreate();
    void limitNotesLength();
    void setNotesHeight(int height);
    std::array<QLineEdit*, 8> entryFields() const;
    std::array<QLabel*, 8> entryLabels() const;
    // The texts of the score fields in use, as typed.
    std::vector<std::string> scoreTexts() const;
    // Compute with a score that fails its check: the user is warned and taken to its field.
    void showScoreProblem(const std::string& message, int field);
    AbnormalityCriterion chosenCriterion() const;
    DeviationBasis chosenBasis() const;

    void createBatteryMenu();
    // The menu marks the battery in use.
    void markBatteryInUse();
    // The field's own menu, its edit commands as `ownMenu` makes them for a place in the
    // field, with the battery menu below them.
    void offerBatteryMenuIn(QWidget* field, const std::function<QMenu*(const QPoint&)>& ownMenu);
    // The file of the last Compute's scores: the WAIS-III's state file, or the battery's
    // own beside it; and the battery in use, kept beside it too.
    std::optional<std::string> scoresFilePath() const;
    std::optional<std::string> batteryFilePath() const;
    // The battery whose scores the worksheet takes, the built-in WAIS-III when no other is
    // in use, and its number of score fields.
    const Battery& batteryInUse() const;
    int inputCount() const;
    // Shows the first inputCount() rows, captioned for the battery in use, and makes the
    // window tall enough for them.
    void showScoreRows();
    void restoreBattery();
    void showReport(const Battery& battery, const BatteryNorms& norms, const CaseInput& input);

    std::optional<std::string> m_stateFilePath;
    // The window's controls lie on its client, which scrolls where the screen is too small.
    ScrollingClient* m_scrollingClient = nullptr;
    TfrmTemplateResults* m_viewer = nullptr;
    std::optional<Battery> m_battery;
    std::unique_ptr<NormsComputation> m_normsComputation;
};
