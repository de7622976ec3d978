#pragma once

#include "ReportText.h"

#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class QMenuBar;
class QMenu;
class QAction;
class MemoReportText;

// The results viewer: holds the report text, which every Compute appends to, and saves,
// prints, clears it, returns to the worksheet or ends the program. Created hidden.
class TfrmTemplateResults : public QWidget {
    Q_OBJECT

public:
    // `worksheet` is the window that Return to Worksheet shows again.
    explicit TfrmTemplateResults(QWidget* worksheet);
    ~TfrmTemplateResults() override;

    // The report text that reports are appended to.
    ReportText& reportText();

    // The report text exactly as Save Output writes it: every line break as CR LF.
    QByteArray savedBytes() const;

    QPlainTextEdit* memoResults = nullptr;
    QPushButton* cmdSaveOutput = nullptr;
    QPushButton* cmdClearResults = nullptr;
    QPushButton* cmdReturn = nullptr;
    QPushButton* cmdExit = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintSelection = nullptr;

    void cmdSaveOutputClick();
    void cmdClearResultsClick();
    void cmdReturnClick();
    void cmdExitClick();
    void mnuPrintClick();
    void mnuPrintSelectionClick();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<MemoReportText> m_reportText;
    QWidget* m_worksheet;
    QString m_saveFileName = QStringLiteral("results.txt");
};
