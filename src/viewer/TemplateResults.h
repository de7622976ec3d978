#pragma once

#include "analysis/CaseAnalysis.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QPlainTextEdit;
class QPushButton;
class QMenuBar;
class QMenu;
class QAction;
class MemoReportText;
struct Battery;
struct BatteryNorms;
struct CaseInput;
struct AnalysisResult;

// The results viewer: holds the report text, which every Compute appends to, and saves,
// prints, clears it, returns to the worksheet or ends the program. Created hidden. Besides
// printing, its printer menu saves all of the text or the selection as a PDF laid out as
// the printer lays it out, for a desk without a printer.
class TfrmTemplateResults : public QWidget {
    Q_OBJECT

public:
    TfrmTemplateResults();
    ~TfrmTemplateResults() override;

    // The end of a Compute: shows the viewer, captions it "Results viewer: " and the title
    // of the battery's reports (the program title for the built-in WAIS-III), and appends
    // the case's report with the regional decimal mark, and after it, when asked, the
    // section of the reliability and profile analyses.
    void showReport(const Battery& battery, const BatteryNorms& norms, const CaseInput& input,
                    const AnalysisResult& result, bool withReliabilityAnalyses = false);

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
    QAction* mnuSavePdf = nullptr;
    QAction* mnuSaveSelectionPdf = nullptr;

    void cmdSaveOutputClick();
    void cmdClearResultsClick();
    void cmdReturnClick();
    void cmdExitClick();
    void mnuPrintClick();
    void mnuPrintSelectionClick();
    void mnuSavePdfClick();
    void mnuSaveSelectionPdfClick();

signals:
    // Return to Worksheet: the viewer has hidden itself, and the worksheet is to show again.
    void returnToWorksheet();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void closeEvent(QCloseEvent* event) override;

private:
    // The selected text, or nothing after telling the user that none is selected.
    std::optional<QString> selectedText();
    void saveAsPdf(const QString& text);
    // The path the user chose in the save dialog, which offers `lastPath` and keeps the
    // choice there for next time; nothing when the user cancelled.
    std::optional<std::string> chooseSavePath(QString& lastPath, const QString& filter);

    std::unique_ptr<MemoReportText> m_reportText;
    QString m_saveFileName;
    QString m_pdfFileName;
    // The title of the report shown last, the program's before any: a saved PDF's title.
    QString m_reportTitle;
};
