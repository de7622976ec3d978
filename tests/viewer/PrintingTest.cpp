#include "PrivateCups.h"

#include "support/BoxRecorder.h"
#include "support/ViewerReports.h"
#include "viewer/TemplateResults.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

// Prints through a print server of the test's own and reads the printed pages back: the
// text device's lines and pages as they come out of a real print system. What the viewer
// hands the printer is tested without one, in the viewer's own tests.

namespace {

PrivateCups* g_cups = nullptr;
std::string g_queueFailure;

std::string RightTrimmed(std::string line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// The lines of `text` with trailing blanks dropped, which a printed page cannot show.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(RightTrimmed(line));
    return lines;
}

std::vector<std::string> WithoutBlankLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (!line.empty())
            kept.push_back(line);
    return kept;
}

class Printing : public testing::Test {
protected:
    void SetUp() override
    {
        if (!g_cups || !g_cups->startFailure().empty())
            GTEST_SKIP() << "no print server could be started for the test: "
                         << (g_cups ? g_cups->startFailure() : "not started");
        ASSERT_EQ(g_queueFailure, "");
        g_cups->forgetOutput();
    }

    void compute(const CaseInput& input)
    {
        m_viewer.showReport(Wais3Battery(), Wais3Norms(), input,
                            AnalyseCase(Wais3Battery(), Wais3Norms(), input));
    }

    std::string memoText() const { return m_viewer.memoResults->toPlainText().toStdString(); }

    // Waits for the job and returns the lines of each printed page, without the page margin.
    // The margin is read off the first page, which must hold a line that starts at the
    // left edge of the text.
    std::vector<std::vector<std::string>> printedPages() const
    {
        std::string text;
        EXPECT_TRUE(g_cups->readPrintedText(text)) << "the job did not come out of the queue";
        std::vector<std::vector<std::string>> pages;
        std::istringstream stream(text);
        for (std::string page; std::getline(stream, page, '\f');)
            pages.push_back(Lines(page));
        if (pages.empty())
            return pages;
        std::size_t margin = std::string::npos;
        for (const std::string& line : pages.front())
            if (!line.empty())
                margin = std::min(margin, line.find_first_not_of(' '));
        for (auto& page : pages)
            for (std::string& line : page)
                line.erase(0, std::min(margin, line.size()));
        return pages;
    }

    TfrmTemplateResults m_viewer;
    BoxRecorder m_boxes;
};

TEST_F(Printing, PrintAllGoesOnToANewPageWhenOneIsFull)
{
    compute(ExampleCase(DeviationBasis::ComparisonToMean));
    QTest::keyClicks(m_viewer.memoResults, "Seen again six months later.");
    compute(ExampleCase(DeviationBasis::PairwiseComparisons));
    m_viewer.mnuPrint->trigger();

    EXPECT_TRUE(m_boxes.shown().empty());
    const auto pages = printedPages();
    ASSERT_EQ(pages.size(), 2u);
    std::vector<std::string> printedLines = pages[0];
    printedLines.insert(printedLines.end(), pages[1].begin(), pages[1].end());
    EXPECT_EQ(WithoutBlankLines(printedLines), WithoutBlankLines(Lines(memoText())));
}

} // namespace

// The print system reads its server once per process, so the server is started and named
// before anything can ask for a printer.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<PrivateCups> cups;
    if (!GTEST_FLAG_GET(list_tests)) {
        cups = std::make_unique<PrivateCups>();
        if (cups->startFailure().empty()) {
            qputenv("CUPS_SERVER", QByteArray::fromStdString(cups->address()));
            qputenv("HOME", QByteArray::fromStdString(cups->homeFolder()));
            qunsetenv("PRINTER");
            qunsetenv("LPDEST");
            g_queueFailure = cups->addDefaultQueue();
        } else {
            qputenv("CUPS_SERVER", "/nonexistent/brelvox-tests/cups.sock");
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    g_cups = cups.get();
    return RUN_ALL_TESTS();
}
