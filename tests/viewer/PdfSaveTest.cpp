// Saving the report as a PDF from the printer menu, read back with poppler's tools.
#include "dialogs/ApplicationTitle.h"
#include "dialogs/ErrorDisplay.h"
#include "support/BoxRecorder.h"
#include "support/FileBytes.h"
#include "support/PermissionBitsApply.h"
#include "support/SaveDialogAnswers.h"
#include "support/ScratchFolder.h"
#include "support/ViewerReports.h"
#include "viewer/TemplateResults.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

using MessageBox::Kind;

namespace {

// What a poppler tool prints.
std::string Poppler(const QString& tool, const QStringList& arguments)
{
    // EXPECT and not ASSERT, because an ASSERT returns without a value and this function has one
    // to return. A tool that fails or hangs marks the test as failed, and whatever it printed is
    // still handed back to be compared.
    QProcess run;
    run.start(tool, arguments);
    EXPECT_TRUE(run.waitForFinished(60000)) << tool.toStdString() << " did not finish";
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return run.readAllStandardOutput().toStdString();
}

// Splits at line feeds and drops blanks and carriage returns at the end of each line, so that text
// from a page and text from the memo come to the same form before they are compared.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // A line of blanks alone has no last other character: find_last_not_of gives npos, npos +
        // 1 wraps round to 0, and the whole line is erased. For "ab  " it gives 1, and the text is
        // cut from position 2 on.
        line.erase(line.find_last_not_of(" \r") + 1);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> WithoutBlankLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> kept;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
                 [](const std::string& line) { return !line.empty(); });
    return kept;
}

// A PDF as pdftotext reads it at the pitch of an 8-point monospace face, so that runs of
// blanks keep their width: the lines of text of every page in order, the margin taken off,
// and what each page's foot says.
struct PdfText {
    std::vector<std::string> lines;
    std::vector<std::string> feet;
};

// Takes the pages apart in two passes, since the margin is the smallest indent in the whole
// document and is known only once every page has been looked at.
PdfText ReadPdf(const std::string& pdf)
{
    PdfText read;
    std::vector<std::vector<std::string>> pages;
    std::istringstream stream(
        Poppler(QStringLiteral("pdftotext"), {"-fixed", "4.8", QString::fromStdString(pdf), "-"}));
    // pdftotext ends each page with a form feed, so each getline yields one page. The feed after
    // the last page adds no empty page, as nothing follows it.
    for (std::string page; std::getline(stream, page, '\f');)
        pages.push_back(WithoutBlankLines(Lines(page)));
    // The largest value there is, so that the first line measured replaces it.
    std::size_t margin = std::string::npos;
    for (std::vector<std::string>& page : pages) {
        if (page.empty())
            continue;
        // The last line with text on a page is its foot. It is taken off before the indents are
        // measured, so that neither the margin nor the lines of text include it.
        const std::string foot = page.back();
        read.feet.push_back(foot.substr(foot.find_first_not_of(' ')));
        page.pop_back();
        for (const std::string& line : page)
            margin = std::min(margin, line.find_first_not_of(' '));
    }
    // One margin serves all pages. With smallest indents of 10 on one page and 12 on another, 10
    // come off both and the second keeps its 2 blanks, as in the memo.
    for (const std::vector<std::string>& page : pages)
        for (const std::string& line : page)
            read.lines.push_back(line.substr(std::min(margin, line.size())));
    return read;
}

// For 2 pages: "Page 1 of 2", "Page 2 of 2".
std::vector<std::string> PageFeet(int pages)
{
    std::vector<std::string> feet;
    for (int page = 1; page <= pages; ++page)
        feet.push_back("Page " + std::to_string(page) + " of " + std::to_string(pages));
    return feet;
}

class PdfSave : public testing::Test {
protected:
    void compute(DeviationBasis basis)
    {
        m_viewer.showReport(Wais3Battery(), Wais3Norms(), ExampleCase(basis),
                            AnalyseCase(Wais3Battery(), Wais3Norms(), ExampleCase(basis)));
    }

    void save(QAction* item, const std::string& path)
    {
        m_dialog.answerNext(QString::fromStdString(path));
        item->trigger();
    }

    // Goes through the same two filters as the text in ReadPdf, so blank lines and trailing blanks
    // count on neither side of a comparison.
    std::vector<std::string> memoLines() const
    {
        return WithoutBlankLines(Lines(m_viewer.memoResults->toPlainText().toStdString()));
    }

    ScratchFolder m_folder;
    TfrmTemplateResults m_viewer;
    BoxRecorder m_boxes;
    SaveDialogAnswers m_dialog;
    // Bound to the list inside m_dialog, so it must be declared after it: members are initialised
    // in the order of their declaration.
    std::vector<QString>& m_proposals = m_dialog.proposals();
};

TEST_F(PdfSave, AllOfTheReportOnNumberedA4PagesAsItWouldPrint)
{
    compute(DeviationBasis::ComparisonToMean);
    // The text goes in wherever the caret stands. That does not matter here, as the expected lines
    // are read from the memo itself.
    QTest::keyClicks(m_viewer.memoResults, "Seen again six months later.");
    compute(DeviationBasis::PairwiseComparisons);
    const std::string pdf = m_folder.file("case.pdf");
    save(m_viewer.mnuSavePdf, pdf);

    EXPECT_TRUE(m_boxes.shown().empty());
    const PdfText read = ReadPdf(pdf);
    EXPECT_EQ(read.lines, memoLines()) << "every line, its columns at an 8-point pitch";
    ASSERT_GE(read.feet.size(), 2u) << "two reports fill more than one page";
    // The total is taken from the number of feet found, so this checks that the numbering agrees
    // with itself; only the lower bound above demands more than one page.
    EXPECT_EQ(read.feet, PageFeet(static_cast<int>(read.feet.size())));
    const std::string info = Poppler(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Brelvox.EXE: Analysis of WAIS-III Index Scores\n"),
              std::string::npos)
        << "readers show the report's title for the file: " << info;
    EXPECT_EQ(m_proposals, std::vector<QString>{"results.pdf"});

    // A second save, made to see what the dialog proposes after a file has been chosen.
    save(m_viewer.mnuSavePdf, m_folder.file("again.pdf"));
    EXPECT_EQ(m_proposals.back(), QString::fromStdString(pdf)) << "the file chosen last";
}

TEST_F(PdfSave, TheSelectionAloneOnItsOwnPage)
{
    compute(DeviationBasis::ComparisonToMean);
    QTextDocument& document = *m_viewer.memoResults->document();
    QTextCursor selection = document.find(QStringLiteral("INPUTS:"));
    // find() returns a cursor with the match selected. Setting the position without KeepAnchor
    // drops that selection and puts the anchor at the start of the match; the next two steps then
    // stretch the selection from there to the end of the Processing Speed line.
    selection.setPosition(selection.selectionStart());
    selection.setPosition(document.find(QStringLiteral("  Processing Speed Index")).position(),
                          QTextCursor::KeepAnchor);
    selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_viewer.memoResults->setTextCursor(selection);
    const std::string pdf = m_folder.file("selection.pdf");
    save(m_viewer.mnuSaveSelectionPdf, pdf);

    EXPECT_TRUE(m_boxes.shown().empty());
    const PdfText read = ReadPdf(pdf);
    EXPECT_EQ(read.lines,
              WithoutBlankLines(Lines(selection.selection().toPlainText().toStdString())));
    // front() on an empty vector is undefined, so the test must stop here when no text was read.
    ASSERT_FALSE(read.lines.empty());
    EXPECT_EQ(read.lines.front(), "INPUTS:");
    EXPECT_EQ(read.feet, PageFeet(1));
}

TEST_F(PdfSave, SelectionWithNothingSelectedOnlyWarns)
{
    compute(DeviationBasis::ComparisonToMean);
    // Triggered directly and not through save(), which would queue an answer that no dialog is to
    // take.
    m_viewer.mnuSaveSelectionPdf->trigger();

    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].kind, Kind::Warning);
    EXPECT_EQ(m_boxes.shown()[0].caption, "Warning");
    EXPECT_EQ(m_boxes.shown()[0].text, "You have not selected any text.");
    EXPECT_TRUE(m_proposals.empty()) << "no save dialog is shown";
    EXPECT_TRUE(m_folder.fileNames().empty());
}

// A save over an earlier PDF that fails shows the error as every save does, and the
// earlier file stays as it was, with nothing left beside it. (A disk that fills up half way
// is tried where the PDF is written, in the platform's tests.)
TEST_F(PdfSave, FailedSaveShowsTheErrorAndLeavesTheEarlierFileUntouched)
{
    namespace fs = std::filesystem;
    const std::string earlier = m_folder.file("case.pdf");
    WriteBytes(earlier, "an earlier PDF");
    compute(DeviationBasis::ComparisonToMean);
    // Both are made read-only: the file so that it cannot be written in place, the folder so that
    // no new file can be made in it or moved over the old one.
    fs::permissions(earlier, fs::perms::owner_read);
    fs::permissions(m_folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        // The block limits the lowered rights to the save. When the ASSERT ends the test early,
        // the ScratchFolder's destructor puts back the permissions taken away above.
        PermissionBitsApply bits;
        ASSERT_TRUE(bits.holds());
        save(m_viewer.mnuSavePdf, earlier);
    }
    fs::permissions(m_folder.path(), fs::perms::owner_all);

    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].kind, Kind::Error);
    EXPECT_EQ(m_boxes.shown()[0].caption, ApplicationTitle());
    EXPECT_EQ(m_boxes.shown()[0].text, "File access denied.");
    EXPECT_EQ(ReadBytes(earlier), "an earlier PDF");
    EXPECT_EQ(m_folder.fileNames(), std::vector<std::string>{"case.pdf"});
}

} // namespace
