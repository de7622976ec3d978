/*
 * Runs the results viewer: a memo that gathers reports one after another, four buttons below it
 * and a print and PDF menu above it. showReport() writes a report's lines into m_reportText, which
 * holds them back until showAppendedLines() puts them into the memo. Saving, printing and the PDF
 * read the memo's present text, so they include what the user typed. Both save routes get a path
 * from chooseSavePath() and then write inside ErrorDisplay::Guard. Returning to the worksheet
 * hides the window, so its text and the paths last chosen stay for the next report.
 */
#include "TemplateResults.h"

#include "MemoReportText.h"

#include "accessibility/SaveConfirmation.h"
#include "dialogs/ErrorDisplay.h"
#include "dialogs/MessageBox.h"
#include "dialogs/SaveFileDialog.h"
#include "files/TextFile.h"
#include "platform/ActivationRepaint.h"
#include "platform/ScrollingClient.h"
#include "platform/WindowPlacement.h"
#include "printing/PdfFile.h"
#include "printing/Printer.h"
#include "report/BatteryReport.h"
#include "report/DecimalMark.h"
#include "report/ExtendedReport.h"
#include "report/ProgramTitle.h"
#include "style/BevelPanel.h"
#include "style/CommandButton.h"
#include "style/Fonts.h"
#include "style/FromWording.h"
#include "style/KeyboardMenuBar.h"
#include "style/MemoField.h"
#include "wording/ViewerWording.h"
#include "wording/WorksheetWording.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {

// Whole-pixel character widths keep the report's widest line, the separator rule, on one
// line of the memo.
QFont MemoFont()
{
    QFont font = CourierNewFont();
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Sized in points, not pixels as the memo's font is, so the print keeps its size at any device
// resolution. Printing and the PDF share it.
QFont PrinterFont()
{
    QFont font = CourierNewFont();
    font.setPointSize(8);
    return font;
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& place, QFrame::Shadow bevel)
{
    auto* panel = new BevelPanel(parent, bevel, place);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int left)
{
    // The four callers pass 28, 220, 411 and 603 as `left`; at 161 wide the buttons stand 30 or 31
    // pixels apart. From 488 to 525 they lie within Panel2, which spans 482 to 531, so a change to
    // either place needs the other checked.
    QPushButton* button = NewCommandButton(text, parent, QRect(left, 488, 161, 37));
    button->setObjectName(QLatin1String(name));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

QPlainTextEdit* MakeMemo(QWidget* parent)
{
    auto* memo = new MemoField(parent);
    memo->setObjectName(QStringLiteral("memoResults"));
    memo->setGeometry(8, 8, 749, 452);
    memo->setFont(MemoFont());
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A bar that came and went would change the width of the text area and with it where lines
    // wrap.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the memo for the next control instead of typing a tab character, so keyboard
    // users can get out of it.
    memo->setTabChangesFocus(true);
    memo->setAccessibleName(FromWording(ReportName));
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, Qt::black);
    // A menu command acts on the selection after the memo has lost the focus, so the user
    // must still see what it will act on.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    memo->setPalette(palette);
    return memo;
}

void PrintGuarded(const QString& text)
{
    ErrorDisplay::Guard([&] { Printer::PrintText(text + QLatin1Char('\n'), PrinterFont()); });
}

} // namespace

TfrmTemplateResults::TfrmTemplateResults()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_saveFileName(FromWording(SavedReportFileName)), m_pdfFileName(FromWording(SavedPdfFileName))
{
    setObjectName(QStringLiteral("frmTemplateResults"));
    setWindowTitle(FromWording(ViewerStartCaption));
    // Titles a PDF saved before the first report; showReport() replaces it.
    m_reportTitle = QString::fromUtf8(ProgramTitle);
    setFont(SansFont(QStringLiteral("MS Sans Serif"), 11));

    MainMenu1 = new KeyboardMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = MainMenu1->addMenu(FromWording(PrinterMenuCaption));
    mnuPrint = File1->addAction(FromWording(PrintAllItem));
    mnuPrintSelection = File1->addAction(FromWording(PrintSelectionItem));
    mnuSavePdf = File1->addAction(FromWording(SaveAllPdfItem));
    mnuSaveSelectionPdf = File1->addAction(FromWording(SaveSelectionPdfItem));

    // Controls sit at fixed places in the area below the menu bar.
    auto* scrollingClient = new ScrollingClient(this);
    QWidget* client = scrollingClient->client();
    QFrame* panel1 = MakePanel(client, "Panel1", QRect(12, 2, 765, 468), QFrame::Raised);
    memoResults = MakeMemo(panel1);
    // The buttons are siblings of this panel, not its children. It is made before them because
    // later siblings are stacked on top, and a panel made after them would cover them.
    MakePanel(client, "Panel2", QRect(12, 482, 765, 49), QFrame::Sunken);
    cmdSaveOutput = MakeButton(client, "cmdSaveOutput", FromWording(SaveOutputCaption), 28);
    cmdClearResults = MakeButton(client, "cmdClearResults", FromWording(ClearResultsCaption), 220);
    cmdReturn = MakeButton(client, "cmdReturn", FromWording(ReturnCaption), 411);
    cmdExit = MakeButton(client, "cmdExit", FromWording(ExitCaption), 603);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes the size its contents ask for and the user cannot resize it, which suits
    // controls at fixed places.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(scrollingClient);
    // The area holds both panels with a margin: they reach 777 across and 531 down, within 792 by
    // 554.
    scrollingClient->setClientSize(QSize(792, 554));

    connect(cmdSaveOutput, &QPushButton::clicked, this, &TfrmTemplateResults::cmdSaveOutputClick);
    connect(cmdClearResults, &QPushButton::clicked, this,
            &TfrmTemplateResults::cmdClearResultsClick);
    connect(cmdReturn, &QPushButton::clicked, this, &TfrmTemplateResults::cmdReturnClick);
    connect(cmdExit, &QPushButton::clicked, this, &TfrmTemplateResults::cmdExitClick);
    connect(mnuPrint, &QAction::triggered, this, &TfrmTemplateResults::mnuPrintClick);
    connect(mnuPrintSelection, &QAction::triggered, this,
            &TfrmTemplateResults::mnuPrintSelectionClick);
    connect(mnuSavePdf, &QAction::triggered, this, &TfrmTemplateResults::mnuSavePdfClick);
    connect(mnuSaveSelectionPdf, &QAction::triggered, this,
            &TfrmTemplateResults::mnuSaveSelectionPdfClick);
    // A report typed into, computed on or cleared since is no longer the one saved.
    connect(memoResults, &QPlainTextEdit::textChanged, this,
            [this] { WithdrawSaveConfirmation(*cmdSaveOutput); });

    // Keeps a reference to the memo, so it can only be made once the memo exists.
    m_reportText = std::make_unique<MemoReportText>(*memoResults);
    // Enter or Space pressed at once then goes back to the worksheet rather than clearing the memo
    // or exiting.
    cmdReturn->setFocus();
    PlaceCentred(*this);
    RepaintWhenActivated(*this);
}

// Defaulted here, where MemoReportText is a complete type, as deleting it through m_reportText
// requires. Members are destroyed before the QWidget base deletes its children, so m_reportText
// goes before the memo it refers to.
TfrmTemplateResults::~TfrmTemplateResults() = default;

void TfrmTemplateResults::showReport(const Battery& battery, const BatteryNorms& norms,
                                     const CaseInput& input, const AnalysisResult& result,
                                     bool withReliabilityAnalyses)
{
    // One string serves as the window caption's source, the report's title and the line
    // showAppendedLines() looks for to place the caret. If the last two differed, the caret would
    // wait at the first appended line instead.
    const std::string title = BatteryProgramTitle(battery);
    // Comes before the text is added, so that the memo is on screen when showAppendedLines() sets
    // its scroll position.
    show();
    m_reportTitle = QString::fromStdString(title);
    setWindowTitle(QString::fromStdString(ResultsViewerCaption(title)));
    AppendBatteryReport(*m_reportText, title, battery, norms, input, result, RegionalDecimalMark());
    if (withReliabilityAnalyses)
        AppendExtendedReport(*m_reportText, battery, input.basis, input.scores,
                             RegionalDecimalMark());
    m_reportText->showAppendedLines(title);
}

QByteArray TfrmTemplateResults::savedBytes() const
{
    return m_reportText->savedBytes();
}

void TfrmTemplateResults::cmdSaveOutputClick()
{
    const std::optional<std::string> path =
        chooseSavePath(m_saveFileName, FromWording(SavedReportFilter));
    if (!path)
        return;
    const QByteArray bytes = savedBytes();
    // An exception from the write skips the assignment below, so the confirmation appears only
    // once ReplaceFileAtomically has returned.
    bool saved = false;
    ErrorDisplay::Guard([&] {
        ReplaceFileAtomically(*path, std::string_view(bytes.constData(), bytes.size()));
        saved = true;
    });
    if (saved)
        ConfirmSave(*cmdSaveOutput, QFile::decodeName(QByteArray::fromStdString(*path)));
}

void TfrmTemplateResults::cmdClearResultsClick()
{
    // Clearing also empties the undo history and, through textChanged, withdraws the save
    // confirmation. holdsAnyLine() is false afterwards, so the next report counts as the first.
    memoResults->clear();
}

void TfrmTemplateResults::cmdReturnClick()
{
    // Hidden before the signal goes out, so whatever answers it finds the viewer already out of
    // the way.
    hide();
    emit returnToWorksheet();
}

void TfrmTemplateResults::cmdExitClick()
{
    if (MessageBox::Confirm(FromWording(ExitQuestion)))
        QCoreApplication::exit(0);
}

void TfrmTemplateResults::mnuPrintClick()
{
    PrintGuarded(memoResults->toPlainText());
}

void TfrmTemplateResults::mnuPrintSelectionClick()
{
    // With nothing selected, selectedText() has already told the user, so there is nothing left to
    // do here.
    if (const std::optional<QString> selected = selectedText())
        PrintGuarded(*selected);
}

void TfrmTemplateResults::mnuSavePdfClick()
{
    saveAsPdf(memoResults->toPlainText());
}

void TfrmTemplateResults::mnuSaveSelectionPdfClick()
{
    if (const std::optional<QString> selected = selectedText())
        saveAsPdf(*selected);
}

std::optional<QString> TfrmTemplateResults::selectedText()
{
    const QTextCursor selection = memoResults->textCursor();
    if (!selection.hasSelection()) {
        MessageBox::Warning(FromWording(NoSelectionMessage));
        return std::nullopt;
    }
    // QTextCursor::selectedText() would separate lines with U+2029; going through the fragment
    // gives ordinary line feeds, as toPlainText() does for the whole memo.
    return selection.selection().toPlainText();
}

// The text as Print All or Print Selection would hand it to the printer, one line break
// after it included, titled as the report shown last.
void TfrmTemplateResults::saveAsPdf(const QString& text)
{
    const std::optional<std::string> path =
        chooseSavePath(m_pdfFileName, FromWording(SavedPdfFilter));
    if (!path)
        return;
    ErrorDisplay::Guard(
        [&] { SaveTextAsPdf(text + QLatin1Char('\n'), PrinterFont(), *path, m_reportTitle); });
}

// `lastPath` is both the dialog's starting point and the place where the choice is kept. Callers
// pass separate members for text and PDF, so neither kind changes the other's suggestion.
// Cancelling leaves it as it was and returns nullopt.
std::optional<std::string> TfrmTemplateResults::chooseSavePath(QString& lastPath,
                                                               const QString& filter)
{
    const std::optional<QString> chosen = SaveFileDialog::Run(this, lastPath, filter);
    if (!chosen)
        return std::nullopt;
    // Made absolute so that a later change of working directory cannot shift it: "a.txt" chosen in
    // /tmp is kept as /tmp/a.txt. It is kept even if the write then fails, so a retry starts from
    // the same name.
    lastPath = QFileInfo(*chosen).absoluteFilePath();
    // Encoded as the file system's bytes; cmdSaveOutputClick() reverses this with decodeName() for
    // display.
    return QFile::encodeName(lastPath).toStdString();
}

void TfrmTemplateResults::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Brings the viewer in front and asks for the keyboard each time it is shown again after
    // cmdReturnClick() hid it.
    raise();
    activateWindow();
}

// The window has no close box; a close the window system asks for (Alt+F4, the window
// menu) is refused, while the program's own closing at its end goes through.
void TfrmTemplateResults::closeEvent(QCloseEvent* event)
{
    // True for events from outside the application; a close() called by the program's own code
    // gives false.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}
