#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class TfrmTemplateResults;

// The worksheet: the program's main window, where the user enters the four Index scores,
// picks the criterion and the basis for differences, writes notes, and runs Compute.
class TfrmTemplate : public QWidget {
    Q_OBJECT

public:
    // `stateFilePath` is where the last scores are kept between runs; without one they are
    // not kept. Creation restores them; a failure to read them is shown and creation goes
    // on.
    explicit TfrmTemplate(std::optional<std::string> stateFilePath);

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
    RadioGroup* RadioGroup1 = nullptr;
    QFrame* pan1 = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* btnclearData = nullptr;
    QPushButton* ExitBtn = nullptr;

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
    std::array<QLineEdit*, 4> scoreFields() const;
    std::array<QLabel*, 4> scoreLabels() const;

    std::optional<std::string> m_stateFilePath;
    TfrmTemplateResults* m_viewer = nullptr;
};
