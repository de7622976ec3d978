#include "viewer/TemplateResults.h"

#include "dialogs/ApplicationTitle.h"
#include "dialogs/ErrorDisplay.h"
#include "dialogs/SaveFileDialog.h"
#include "report/ProgramTitle.h"
#include "support/BoxRecorder.h"
#include "support/ButtonKeys.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ModalWait.h"
#include "support/PermissionBitsApply.h"
#include "support/PrintRecorder.h"
#include "support/SaveDialogAnswers.h"
#include "support/ViewerReports.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using MessageBox::Answer;
using MessageBox::Kind;

namespace {

// The rule that stands between two reports in the viewer, and so also in a saved file. A single
// report in an empty viewer has none.
const std::string SeparatorRule(103, '-');

// A saved file's bytes, as the viewer's own are compared.
QByteArray SavedBytes(const QString& path)
{
    return QByteArray::fromStdString(ReadBytes(path.toStdString()));
}

// A viewer beside a stand-in worksheet, with the user's answers to the save dialog and the
// message boxes queued in advance. Every report goes to the viewer and to a plain list of
// lines, whose lines, each ended by CR LF, are what Save Output must write.
class Viewer : public testing::Test {
protected:
    Viewer()
    {
        // The viewer only sends the signal; it is this connection that shows the worksheet.
        // Without it the tests of the Return button would find the worksheet still hidden.
        QObject::connect(&m_viewer, &TfrmTemplateResults::returnToWorksheet, &m_worksheet,
                         &QWidget::show);
    }

    // Gives the same case to the viewer and to the expected lines. A test that calls showReport()
    // by itself leaves m_expected behind and cannot compare against it afterwards.
    void compute(const CaseInput& input)
    {
        m_viewer.showReport(Wais3Battery(), Wais3Norms(), input,
                            AnalyseCase(Wais3Battery(), Wais3Norms(), input));
        AppendCase(m_expected, input);
    }

    // A report leaves the caret at its title, so it is moved to the end first, or the text would
    // land inside the report. No line break is typed, yet the expected list takes a whole line:
    // the two agree again only after the next compute(), which ends the typed line. Until then the
    // saved bytes lack the last CR LF.
    void typeLine(const QString& text)
    {
        m_viewer.memoResults->moveCursor(QTextCursor::End);
        QTest::keyClicks(m_viewer.memoResults, text);
        m_expected.appendLine(text.toStdString());
    }

    // Queues one answer and clicks once; nullopt cancels the dialog. The answer must come first,
    // because the dialog is asked while the click is being handled.
    void save(const std::optional<QString>& choice)
    {
        m_dialog.answerNext(choice);
        QTest::mouseClick(m_viewer.cmdSaveOutput, Qt::LeftButton);
    }

    QString pathOf(const QString& name) const { return m_folder.filePath(name); }

    // Declared first and so destroyed last: the folder and its files outlive the viewer.
    QTemporaryDir m_folder;
    QWidget m_worksheet;
    TfrmTemplateResults m_viewer;
    BoxRecorder m_boxes;
    LineList m_expected;
    SaveDialogAnswers m_dialog;
    // The dialog's own list and not a copy, so clearing it in a test also forgets the earlier
    // proposals there.
    std::vector<QString>& m_proposals = m_dialog.proposals();
};

TEST_F(Viewer, SavesOneReportByteForByteEndingInCrLf)
{
    compute(ExampleCase(DeviationBasis::ComparisonToMean, {"Referred by the memory clinic."}));
    save(pathOf("case.txt"));

    const QByteArray saved = SavedBytes(pathOf("case.txt"));
    EXPECT_EQ(saved, WithCrLf(m_expected.lines()));
    EXPECT_TRUE(saved.startsWith("\r\n")) << "the report opens with an empty line";
    EXPECT_TRUE(saved.endsWith("\r\n"));
    EXPECT_FALSE(saved.contains(QByteArray::fromStdString(SeparatorRule)));
    EXPECT_TRUE(m_boxes.shown().empty());
    // Asked through the accessibility interface and not the widget's property, as this is the way
    // a screen reader gets the text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m_viewer.cmdSaveOutput)
                  ->text(QAccessible::Description),
              "Saved to case.txt")
        << "the save told where a screen reader hears it, on the button with the focus";
}

// The save is told only while the viewer holds what was saved; a file's name is shown as
// it is, never taken for markup.
TEST_F(Viewer, TheSaveIsToldUntilTheReportChanges)
{
    // Each row is one way to change the text after a save. The loop computes and saves anew for
    // each, since the change before it has already taken the message away.
    const struct {
        const char* rule;
        std::function<void()> change;
    } changes[] = {
        {"a line typed", [&] { typeLine("typed after saving"); }},
        {"another Compute", [&] { compute(ExampleCase(DeviationBasis::ComparisonToMean)); }},
        {"Clear Results", [&] { QTest::mouseClick(m_viewer.cmdClearResults, Qt::LeftButton); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.rule);
        compute(ExampleCase(DeviationBasis::ComparisonToMean));
        // The name holds a tag on purpose, to show whether it is escaped where markup is
        // understood.
        save(pathOf("<b>case.txt"));
        ASSERT_EQ(m_viewer.cmdSaveOutput->accessibleDescription(), "Saved to <b>case.txt");
        QTextDocument tip;
        // The tooltip is read as HTML and turned back into plain text. Had the name been put in
        // unescaped, "<b>" would be taken for a tag and the result would be "Saved to case.txt".
        // The accessible description is plain text and is compared as it is.
        tip.setHtml(QToolTip::text());
        EXPECT_EQ(tip.toPlainText(), "Saved to <b>case.txt");

        change.change();
        EXPECT_TRUE(m_viewer.cmdSaveOutput->accessibleDescription().isEmpty());
    }
}

// A report the clinician made private stays private when it is saved over.
TEST_F(Viewer, SaveOverAFileKeepsWhoMayReadIt)
{
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    const QString privateReport = pathOf("private.txt");
    WriteBytes(privateReport.toStdString(), "earlier");
    const QFileDevice::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(privateReport, ownerOnly));
    save(privateReport);

    EXPECT_EQ(SavedBytes(privateReport), WithCrLf(m_expected.lines()));
    // Qt also reports what the current user may do, as ReadUser and WriteUser, beside the owner's
    // bits. Those two are masked out; a bit given to the group or to others would remain and fail
    // the comparison.
    EXPECT_EQ(QFile::permissions(privateReport) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(Viewer, SavesTwoReportsWithTheSeparatorBetweenThem)
{
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    compute(ExampleCase(DeviationBasis::PairwiseComparisons));
    save(pathOf("two.txt"));

    const QByteArray saved = SavedBytes(pathOf("two.txt"));
    EXPECT_EQ(saved, WithCrLf(m_expected.lines()));
    // Counted with the line ends on both sides, so only a rule that fills a line of its own
    // counts, and two reports have exactly one between them.
    EXPECT_EQ(saved.count(QByteArray::fromStdString("\r\n" + SeparatorRule + "\r\n")), 1);
}

// After a Compute the memo shows the new report from its first line, the separator block
// when it follows earlier text, however much text lies above it, and the caret waits at the
// start of the report's title line, where a screen reader entering the memo starts reading.
TEST_F(Viewer, NewReportIsShownFromItsFirstLineWithTheCaretAtItsTitle)
{
    QPlainTextEdit& memo = *m_viewer.memoResults;
    // The block under the memo's top left corner. Blocks are counted and not wrapped rows, so the
    // number can be compared with a position in the expected lines.
    const auto topLine = [&memo] { return memo.cursorForPosition(QPoint(1, 1)).blockNumber(); };
    // With N lines so far, in blocks 0 to N - 1, the next report starts at block N. The count must
    // therefore be taken before the compute() it is used for, which adds its own lines.
    const auto lineCount = [this] { return static_cast<int>(m_expected.lines().size()); };
    const auto caretAtStartOf = [&memo](int line) {
        const QTextCursor caret = memo.textCursor();
        return !caret.hasSelection() && caret.blockNumber() == line && caret.atBlockStart();
    };
    // Below the separator block's three empty lines, its rule, an empty line and the
    // report's own empty first line.
    constexpr int TitleBelowSeparator = 6;

    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    EXPECT_EQ(topLine(), 0) << "the first report from its first line";
    EXPECT_TRUE(caretAtStartOf(1)) << "the caret at the title, below the empty first line";
    EXPECT_EQ(memo.textCursor().block().text(), QString::fromUtf8(ProgramTitle));

    int reportStart = lineCount();
    compute(ExampleCase(DeviationBasis::PairwiseComparisons));
    EXPECT_EQ(topLine(), reportStart) << "the second report from its separator block";
    EXPECT_TRUE(caretAtStartOf(reportStart + TitleBelowSeparator));
    EXPECT_EQ(memo.textCursor().block().text(), QString::fromUtf8(ProgramTitle));
    // The separator's three empty lines are at offsets 0 to 2, so the rule is at 3; the empty
    // lines at 4 and 5 follow, and the title comes at 6.
    EXPECT_EQ(memo.document()->findBlockByNumber(reportStart + 3).text(),
              QString::fromStdString(SeparatorRule));

    // Two reports are there already; these 30 make 32, so that the next is the 33rd and has far
    // more text above it than the memo can show.
    for (int i = 0; i < 30; ++i)
        compute(ExampleCase(DeviationBasis::ComparisonToMean));
    reportStart = lineCount();
    compute(ExampleCase(DeviationBasis::PairwiseComparisons));
    EXPECT_EQ(topLine(), reportStart) << "the 33rd report from its separator block";
    EXPECT_TRUE(caretAtStartOf(reportStart + TitleBelowSeparator));

    // The typed line has no line break of its own, so the next report must end it before its
    // separator starts. The expected list already counts it as a line, so reportStart is the block
    // right after it.
    typeLine("typed without a line break");
    reportStart = lineCount();
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    EXPECT_EQ(topLine(), reportStart) << "a report after typed text, from its separator";
    EXPECT_TRUE(caretAtStartOf(reportStart + TitleBelowSeparator));

    // Selects the first five lines of the text, far above the place where the next report goes, to
    // see that neither the selection nor its position holds the view back.
    QTextCursor selection(memo.document());
    selection.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 5);
    memo.setTextCursor(selection);
    reportStart = lineCount();
    compute(ExampleCase(DeviationBasis::PairwiseComparisons));
    EXPECT_EQ(topLine(), reportStart) << "a report after the user selected text higher up";
    EXPECT_TRUE(caretAtStartOf(reportStart + TitleBelowSeparator))
        << "the selection gives way to the caret";
    EXPECT_EQ(m_viewer.savedBytes(), WithCrLf(m_expected.lines()));
}

TEST_F(Viewer, TextTypedByTheUserIsPartOfTheReportText)
{
    typeLine("Case 12, second session");
    // Compared before any report ends the typed line, so there is no CR LF at the end.
    EXPECT_EQ(m_viewer.savedBytes(), "Case 12, second session") << "typed text is saved as typed";

    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    typeLine("Retested after treatment");
    compute(ExampleCase(DeviationBasis::PairwiseComparisons));
    save(pathOf("typed.txt"));

    const QByteArray saved = SavedBytes(pathOf("typed.txt"));
    EXPECT_EQ(saved, WithCrLf(m_expected.lines()));
    // The first of the four CR LF ends the typed line; the other three are the separator's empty
    // lines. Even the first report gets a separator here, because the viewer was not empty.
    EXPECT_TRUE(saved.startsWith(
        QByteArray::fromStdString("Case 12, second session\r\n\r\n\r\n\r\n" + SeparatorRule)))
        << "a report after typed text is set off by the separator";
}

TEST_F(Viewer, EmptyViewerSavesAnEmptyFile)
{
    // The file has content beforehand, so that a save which wrote nothing and left the file alone
    // would be noticed.
    WriteBytes(pathOf("results.txt").toStdString(), "an earlier save");
    save(pathOf("results.txt"));
    EXPECT_EQ(SavedBytes(pathOf("results.txt")), QByteArray());
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(Viewer, CancellingTheSaveLeavesEveryFileAlone)
{
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    WriteBytes(pathOf("results.txt").toStdString(), "an earlier save");
    // Cancelled twice, since only a second dialog can show whether the first cancel changed the
    // proposal.
    save(std::nullopt);
    save(std::nullopt);

    EXPECT_EQ(SavedBytes(pathOf("results.txt")), "an earlier save");
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_EQ(m_proposals, (std::vector<QString>{"results.txt", "results.txt"}))
        << "a cancelled dialog keeps its first proposal";
}

TEST_F(Viewer, NextSaveProposesTheFileChosenLast)
{
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    save(pathOf("first.txt"));
    save(pathOf("second.txt"));
    // Cancelled: this dialog is opened only to record what it proposes after the second file. Each
    // proposal is thus the choice made one save earlier.
    save(std::nullopt);

    EXPECT_EQ(m_proposals,
              (std::vector<QString>{"results.txt", pathOf("first.txt"), pathOf("second.txt")}));
    EXPECT_EQ(SavedBytes(pathOf("second.txt")), WithCrLf(m_expected.lines()));
}

TEST_F(Viewer, FailedSaveShowsTheErrorAndKeepsTheText)
{
    // Each path makes the system itself refuse in a different way. On Linux no file can be created
    // in /sys, /dev/full can be opened but fails each write for lack of space, and the last two
    // rows use a folder that does not exist and one that stands where the file should be.
    const struct {
        const char* rule;
        QString path;
        QString message;
    } rows[] = {
        {"a refused folder", "/sys/brelvox-results.txt", "File access denied."},
        {"a full disk", "/dev/full", "Disk full."},
        {"a missing folder", pathOf("no such folder/results.txt"), "Invalid filename."},
        {"a folder in place of a file", m_folder.path(),
         "File access denied.\r" + m_folder.path() + ": it is a folder, not a file."},
    };
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    typeLine("typed before saving");
    const QByteArray before = m_viewer.savedBytes();

    for (const auto& row : rows) {
        // A recorder for each row, so that the count of boxes starts from nothing and exactly one
        // belongs to this failure.
        BoxRecorder boxes;
        m_proposals.clear();
        save(row.path);
        // Opens the dialog once more and cancels it, so that the last proposal recorded is the one
        // made after the failure.
        save(std::nullopt);

        ASSERT_EQ(boxes.shown().size(), 1u) << row.rule;
        EXPECT_EQ(boxes.shown()[0].kind, Kind::Error) << row.rule;
        EXPECT_EQ(boxes.shown()[0].caption, ApplicationTitle()) << row.rule;
        EXPECT_EQ(boxes.shown()[0].text, row.message) << row.rule;
        EXPECT_EQ(m_viewer.savedBytes(), before) << row.rule;
        EXPECT_EQ(m_proposals.back(), QFileInfo(row.path).absoluteFilePath())
            << row.rule << ": the chosen file is proposed again";
        EXPECT_TRUE(m_viewer.cmdSaveOutput->accessibleDescription().isEmpty())
            << row.rule << ": no save is told";
    }
    // The last row chose this very folder as the file to save to; it must still be a folder.
    EXPECT_TRUE(QFileInfo(m_folder.path()).isDir());
    // Also shows that "no such folder" was not created to make its save work.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList())
        << "no partial file is left behind";
}

// Saving over an earlier save that fails half way leaves the earlier file as it was.
TEST_F(Viewer, FailedSaveLeavesTheEarlierFileUntouched)
{
    const QString earlierPath = pathOf("results.txt");
    // Each of these two helpers sets up a condition and runs the save while it lasts. An ASSERT in
    // one returns only from the lambda: the save is then skipped, and the count of boxes in the
    // loop fails too.
    const auto readOnlyFolder = [this, earlierPath](const std::function<void()>& save) {
        QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(earlierPath, QFile::ReadOwner);
        PermissionBitsApply bits;
        ASSERT_TRUE(bits.holds());
        save();
    };
    const auto diskFillsUp = [](const std::function<void()>& save) {
        // The limit must lie below the length of the report text, so that the write breaks off
        // part way. The check of before.size() below makes sure of it; otherwise the save would
        // simply succeed.
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.holds());
        save();
    };
    const struct {
        const char* rule;
        std::function<void(const std::function<void()>&)> during;
        QString message;
    } rows[] = {
        {"the folder and the file have become read-only", readOnlyFolder, "File access denied."},
        {"the disk fills up while the file is written", diskFillsUp, "Disk full."},
    };
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    // Two reports, so that the text is longer than the 1000 bytes that the second row lets
    // through.
    compute(ExampleCase(DeviationBasis::PairwiseComparisons));
    const QByteArray before = m_viewer.savedBytes();
    ASSERT_GT(before.size(), 1000) << "the report text must not fit below the limit";

    for (const auto& row : rows) {
        // Written anew for each row, so that what one failed save did to the file cannot be hidden
        // or carried into the next.
        WriteBytes(earlierPath.toStdString(), "an earlier save");
        BoxRecorder boxes;
        row.during([&] { save(earlierPath); });
        // Given back before the checks and in each round: the next row has to write the earlier
        // file again, and the save after the loop needs a folder that takes files.
        QFile::setPermissions(m_folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(earlierPath, QFile::ReadOwner | QFile::WriteOwner);

        ASSERT_EQ(boxes.shown().size(), 1u) << row.rule;
        EXPECT_EQ(boxes.shown()[0].kind, Kind::Error) << row.rule;
        EXPECT_EQ(boxes.shown()[0].text, row.message) << row.rule;
        EXPECT_EQ(SavedBytes(earlierPath), "an earlier save") << row.rule;
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList{"results.txt"})
            << row.rule << ": no partial file is left beside it";
        EXPECT_EQ(m_viewer.savedBytes(), before) << row.rule;
    }

    // The same path with nothing in its way, which shows that the failures came from the
    // conditions set up and left the viewer able to save.
    save(earlierPath);
    EXPECT_EQ(SavedBytes(earlierPath), WithCrLf(m_expected.lines()))
        << "the same save goes through once the folder takes files again";
}

TEST_F(Viewer, ClearResultsEmptiesTheTextAndTheNextReportHasNoSeparator)
{
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    compute(ExampleCase(DeviationBasis::PairwiseComparisons));
    QTest::mouseClick(m_viewer.cmdClearResults, Qt::LeftButton);

    EXPECT_TRUE(m_viewer.memoResults->toPlainText().isEmpty());
    EXPECT_EQ(m_viewer.savedBytes(), QByteArray());

    // Called directly and not through compute(): m_expected still holds the two cleared reports,
    // so the expected bytes are composed afresh from this one case.
    m_viewer.showReport(Wais3Battery(), Wais3Norms(), ExampleCase(DeviationBasis::PairwiseComparisons),
                        AnalyseCase(Wais3Battery(), Wais3Norms(),
                                    ExampleCase(DeviationBasis::PairwiseComparisons)));
    EXPECT_EQ(m_viewer.savedBytes(),
              SavedReports({ExampleCase(DeviationBasis::PairwiseComparisons)}));
    EXPECT_TRUE(m_boxes.shown().empty()) << "clearing asks nothing";
}

TEST_F(Viewer, PrintAllHandsTheWholeTextAndOneLineBreakToThePrinterInCourierNew8)
{
    PrintRecorder printer;
    compute(ExampleCase(DeviationBasis::ComparisonToMean, {"Referred after a fall."}));
    typeLine("Seen again six months later.");
    // Taken before Clear Results empties the memo, to compare with the first job afterwards.
    const QString whole = m_viewer.memoResults->toPlainText();
    m_viewer.mnuPrint->trigger();
    // Cleared between the two prints, so the second job comes from an empty viewer and holds only
    // the line break that is added to the text.
    m_viewer.cmdClearResults->click();
    m_viewer.mnuPrint->trigger();

    EXPECT_TRUE(m_boxes.shown().empty());
    ASSERT_EQ(printer.jobs().size(), 2u);
    EXPECT_EQ(printer.jobs()[0].text, whole + QLatin1Char('\n'));
    EXPECT_TRUE(whole.endsWith("Seen again six months later.")) << "typed text is printed too";
    EXPECT_EQ(printer.jobs()[1].text, "\n") << "an empty viewer still prints one line break";
    for (const Printer::Job& job : printer.jobs()) {
        // QFontInfo tells which font is really used, while family() and pointSize() below tell
        // what was asked for. Both are checked, as a missing face could be replaced by one whose
        // columns do not line up.
        EXPECT_TRUE(QFontInfo(job.font).fixedPitch());
        EXPECT_EQ(job.font.family(), "Courier New");
        EXPECT_EQ(job.font.pointSize(), 8);
    }
}

TEST_F(Viewer, PrintSelectionHandsOnlyTheSelectedText)
{
    PrintRecorder printer;
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    QTextDocument& document = *m_viewer.memoResults->document();
    // As find() selects its match, the cursor is first set back to the start of the match without
    // a selection. It is then stretched to the match in the Processing Speed line and on to the
    // end of that line.
    QTextCursor selection = document.find("Brelvox.EXE: Analysis");
    selection.setPosition(selection.selectionStart());
    selection.setPosition(document.find("  Processing Speed Index").position(),
                          QTextCursor::KeepAnchor);
    selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_viewer.memoResults->setTextCursor(selection);
    m_viewer.mnuPrintSelection->trigger();

    EXPECT_TRUE(m_boxes.shown().empty());
    ASSERT_EQ(printer.jobs().size(), 1u);
    const QString printed = printer.jobs()[0].text;
    // selection() gives plain text with "\n" between lines. selectedText() would give Unicode
    // paragraph separators there, and the comparison would fail.
    EXPECT_EQ(printed, selection.selection().toPlainText() + QLatin1Char('\n'));
    EXPECT_TRUE(printed.startsWith("Brelvox.EXE: Analysis of WAIS-III Index Scores\n"));
    EXPECT_TRUE(printed.endsWith("%\n")) << "the Processing Speed line and one line break";
}

TEST_F(Viewer, PrintSelectionWithNothingSelectedOnlyWarns)
{
    PrintRecorder printer;
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    m_viewer.mnuPrintSelection->trigger();

    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].kind, Kind::Warning);
    EXPECT_EQ(m_boxes.shown()[0].caption, "Warning");
    EXPECT_EQ(m_boxes.shown()[0].text, "You have not selected any text.");
    EXPECT_TRUE(printer.jobs().empty()) << "no print job is started";
}

TEST_F(Viewer, APrinterThatFailsShowsItsErrorAndKeepsTheText)
{
    PrintRecorder printer;
    // The message has no full stop, but the one in the box ends with one: it is added on the way
    // from the exception to the box.
    printer.failWith("The printer \"Office\" could not be opened");
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    const QByteArray before = m_viewer.savedBytes();
    m_viewer.mnuPrint->trigger();

    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].kind, Kind::Error);
    EXPECT_EQ(m_boxes.shown()[0].text, "The printer \"Office\" could not be opened.");
    EXPECT_EQ(m_viewer.savedBytes(), before);
}

TEST_F(Viewer, PrintingWithoutAPrinterShowsOneErrorBox)
{
    // No PrintRecorder here, so the job goes the way of a real one and finds no printer, since the
    // test program points the print system at a server that does not exist.
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    const QByteArray before = m_viewer.savedBytes();
    m_viewer.mnuPrint->trigger();
    // Without a selection the second item would stop at its warning and never look for a printer.
    m_viewer.memoResults->selectAll();
    m_viewer.mnuPrintSelection->trigger();

    // One box for each of the two print commands.
    ASSERT_EQ(m_boxes.shown().size(), 2u);
    for (const MessageBox::Shown& box : m_boxes.shown()) {
        EXPECT_EQ(box.kind, Kind::Error);
        EXPECT_EQ(box.text, "No default printer is available.");
    }
    EXPECT_EQ(m_viewer.savedBytes(), before);
}

TEST_F(Viewer, ReturnHidesTheViewerAndShowsTheWorksheet)
{
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    m_viewer.show();
    const QByteArray before = m_viewer.savedBytes();
    QTest::mouseClick(m_viewer.cmdReturn, Qt::LeftButton);

    EXPECT_FALSE(m_viewer.isVisible());
    EXPECT_TRUE(m_worksheet.isVisible());
    EXPECT_EQ(m_viewer.savedBytes(), before);
}

// A keyboard user who Tabs to a button and presses Enter gets what Space or a click gives.
TEST_F(Viewer, EnterPressesTheFocusedButtonAsSpaceDoes)
{
    // Each row names a button by a pointer to the viewer's member and tells how its press can be
    // seen. Every row runs with each key of ButtonPressKeys, so a key that works on one button
    // only is found out.
    const struct {
        const char* rule;
        QPushButton* TfrmTemplateResults::*button;
        std::function<bool()> pressed;
    } rows[] = {
        {"Save Output opens the save dialog", &TfrmTemplateResults::cmdSaveOutput,
         [&] { return m_proposals.size() == 1; }},
        {"Clear Results empties the text", &TfrmTemplateResults::cmdClearResults,
         [&] { return m_viewer.memoResults->document()->isEmpty(); }},
        {"Return to Worksheet hides the viewer", &TfrmTemplateResults::cmdReturn,
         [&] { return !m_viewer.isVisible() && m_worksheet.isVisible(); }},
        {"Exit asks first", &TfrmTemplateResults::cmdExit,
         [&] { return m_boxes.log() == std::vector<QString>{"Confirm|Exit from program?"}; }},
    };
    for (const auto& row : rows) {
        for (const ButtonKey& key : ButtonPressKeys) {
            SCOPED_TRACE(std::string(row.rule) + ", " + key.name);
            // Puts back what an earlier press may have changed. Return shows the worksheet and
            // hides the viewer, Clear Results empties the text, and the other two leave a proposal
            // or a box behind; left in place, these would make a later press look as if it had
            // worked.
            m_worksheet.hide();
            m_proposals.clear();
            m_boxes.log().clear();
            compute(ExampleCase(DeviationBasis::ComparisonToMean));
            m_viewer.activateWindow();
            // Key focus belongs to the active window, so the key is sent only once the viewer is
            // active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&m_viewer));
            (m_viewer.*row.button)->setFocus();
            // Sent to the widget that has the focus and not to the button by name, so a button
            // that does not take the focus fails here.
            QTest::keyClick(m_viewer.focusWidget(), key.key);
            EXPECT_TRUE(row.pressed());
        }
    }
}

TEST_F(Viewer, ExitAnsweredNoLeavesBothWindowsAsTheyWere)
{
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    m_viewer.show();
    const QByteArray before = m_viewer.savedBytes();
    m_boxes.answerNext(Answer::No);
    QTest::mouseClick(m_viewer.cmdExit, Qt::LeftButton);

    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].kind, Kind::Confirmation);
    EXPECT_EQ(m_boxes.shown()[0].text, "Exit from program?");
    EXPECT_TRUE(m_viewer.isVisible());
    // The worksheet was never shown in this test; an Exit answered with No must not bring it up as
    // Return does.
    EXPECT_FALSE(m_worksheet.isVisible());
    EXPECT_EQ(m_viewer.savedBytes(), before);
}

TEST_F(Viewer, ExitAnsweredYesEndsTheEventLoop)
{
    m_viewer.show();
    // Queued before the loop starts, because the box asks during the click, inside RunInEventLoop.
    m_boxes.answerNext(Answer::Yes);
    // RunInEventLoop gives 1 when the action returns and the program goes on, so 0 means that Exit
    // itself ended the loop with that status.
    EXPECT_EQ(
        RunInEventLoop([this] { QTest::mouseClick(m_viewer.cmdExit, Qt::LeftButton); }, "Exit"), 0);
    EXPECT_EQ(m_boxes.shown().size(), 1u);
}

TEST_F(Viewer, TitleBarCannotCloseTheWindowButTheProgramsEndCan)
{
    m_viewer.show();
    // A close event starts out accepted, so finding it not accepted shows that the viewer refused
    // it.
    QCloseEvent fromTitleBar;
    // Spontaneous marks an event as coming from the window system, as a click on the title bar
    // does. closeAllWindows() below sends one that is not, and that one must go through, or the
    // viewer would keep the program from ending.
    QSpontaneKeyEvent::setSpontaneous(&fromTitleBar);
    QApplication::instance()->notify(&m_viewer, &fromTitleBar);
    EXPECT_FALSE(fromTitleBar.isAccepted());
    EXPECT_TRUE(m_viewer.isVisible());

    QApplication::closeAllWindows();
    EXPECT_FALSE(m_viewer.isVisible());
}

TEST_F(Viewer, OpensHiddenAsAFixedOutputWindowWithoutTitleBarButtons)
{
    EXPECT_FALSE(m_viewer.isVisible());
    EXPECT_EQ(m_viewer.windowTitle(), "Output");
    EXPECT_TRUE(m_viewer.memoResults->toPlainText().isEmpty());

    const auto* client = m_viewer.findChild<QWidget*>("client");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(792, 554));
    // Equal smallest and largest sizes leave the window no room to be resized.
    EXPECT_EQ(m_viewer.minimumSize(), m_viewer.maximumSize()) << "not resizable";

    const Qt::WindowFlags flags = m_viewer.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << "title-bar button " << button;

    m_viewer.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // manhattanLength() adds the distances across and down: 2 and 2 pass, 3 and 2 do not.
    EXPECT_LE((m_viewer.geometry().center() - screen.center()).manhattanLength(), 4)
        << "centred on the screen, give or take the window frame";
    EXPECT_EQ(client->mapTo(&m_viewer, QPoint(0, 0)), QPoint(0, m_viewer.MainMenu1->height()))
        << "the client area lies below the menu";
    // The menu's height comes on top of the client's 554, so that the menu takes nothing from the
    // client area.
    EXPECT_EQ(m_viewer.size(), QSize(792, 554 + m_viewer.MainMenu1->height()))
        << "the whole client shown, on a screen with room for it";

    ASSERT_EQ(m_viewer.MainMenu1->actions().size(), 1);
    EXPECT_EQ(m_viewer.MainMenu1->actions()[0]->text(), "Printer options...");
    ASSERT_EQ(m_viewer.File1->actions().size(), 4);
    EXPECT_EQ(m_viewer.File1->actions()[0], m_viewer.mnuPrint);
    EXPECT_EQ(m_viewer.mnuPrint->text(), "Print All");
    EXPECT_EQ(m_viewer.File1->actions()[1], m_viewer.mnuPrintSelection);
    EXPECT_EQ(m_viewer.mnuPrintSelection->text(), "Print Selection");
    EXPECT_EQ(m_viewer.File1->actions()[2], m_viewer.mnuSavePdf);
    EXPECT_EQ(m_viewer.File1->actions()[3], m_viewer.mnuSaveSelectionPdf);
}

TEST_F(Viewer, ControlsSitAtTheirPlaces)
{
    // Places are relative to each control's parent. The memo's (8, 8) inside Panel1 at (12, 2) is
    // therefore (20, 10) in the coordinates of the panel's own parent.
    const struct {
        const char* name;
        QRect place;
        QString text;
    } rows[] = {
        {"Panel1", {12, 2, 765, 468}, {}},
        {"memoResults", {8, 8, 749, 452}, {}}, // inside Panel1
        {"Panel2", {12, 482, 765, 49}, {}},
        {"cmdSaveOutput", {28, 488, 161, 37}, "Save Output"},
        {"cmdClearResults", {220, 488, 161, 37}, "Clear Results"},
        {"cmdReturn", {411, 488, 161, 37}, "Return to Worksheet"},
        {"cmdExit", {603, 488, 161, 37}, "Exit"},
    };
    for (const auto& row : rows) {
        const auto* control = m_viewer.findChild<QWidget*>(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(control->geometry(), row.place) << row.name;
        // The cast gives null for the panels and the memo, so their rows check the place alone and
        // leave the text empty.
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            EXPECT_EQ(button->text(), row.text);
            EXPECT_TRUE(button->font().bold()) << row.name;
            EXPECT_EQ(button->font().pixelSize(), 13) << row.name;
            // sizeHint() is the width the caption needs in the button's bold font. This fails when
            // a caption or font grows beyond the fixed 161 pixels.
            EXPECT_GE(button->width(), button->sizeHint().width())
                << row.name << ": the caption fits the button";
        }
    }
    EXPECT_EQ(m_viewer.memoResults->parentWidget()->objectName(), "Panel1");
}

TEST_F(Viewer, MemoShowsFixedPitchTextThatWrapsAndKeepsItsSelectionVisible)
{
    QPlainTextEdit& memo = *m_viewer.memoResults;
    // Asks about the font found on the machine and not the one requested: the report's columns
    // line up only in a face whose characters all have the same width.
    EXPECT_TRUE(QFontInfo(memo.font()).fixedPitch())
        << QFontInfo(memo.font()).family().toStdString();
    EXPECT_EQ(QFontInfo(memo.font()).pixelSize(), 12);
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(memo.isReadOnly());
    // Qt draws with the Inactive colours while another window is active; were they different, the
    // selected text would change its look there.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        EXPECT_EQ(memo.palette().color(QPalette::Inactive, role),
                  memo.palette().color(QPalette::Active, role))
            << "the selection looks the same without the focus";
}

TEST_F(Viewer, EveryReportLineFitsOnOneLineOfTheMemo)
{
    CaseInput flat = ExampleCase(DeviationBasis::PairwiseComparisons);
    // Four equal scores leave no difference between any two Indices.
    flat.scores = {100, 100, 100, 100}; // no abnormal difference: the widest line of all
    // Shown before the reports come in, and the events are handled before the lines are counted,
    // so that wrapping is measured at the width the memo really has.
    m_viewer.show();
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    compute(flat);
    QApplication::processEvents();

    const QTextDocument& document = *m_viewer.memoResults->document();
    // Here lineCount() is the number of rows that one line of the report takes up in the memo; 2
    // would mean that it was wrapped and its columns broken. At most 1 and not exactly 1, since a
    // block that has not been laid out counts 0.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        EXPECT_LE(block.layout()->lineCount(), 1) << block.text().toStdString();
}

TEST_F(Viewer, ShowingBringsTheWindowToTheFrontWithTheFocusOnReturn)
{
    // The worksheet is made active first, so the viewer has to take the front and the focus from
    // another window and does not get them merely for being the only one.
    m_worksheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_worksheet));
    m_viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_viewer));
    EXPECT_EQ(QApplication::activeWindow(), &m_viewer);
    EXPECT_EQ(QApplication::focusWidget(), m_viewer.cmdReturn);
}

} // namespace
