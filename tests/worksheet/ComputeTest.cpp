// Compute's sequence once the scores pass: state file, analysis, viewer, report.
#include "WorksheetFixture.h"

#include "dialogs/ApplicationTitle.h"
#include "support/PermissionBitsApply.h"
#include "worksheet/RadioGroup.h"

#include <QPlainTextEdit>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Keeps what the state file held when the viewer appeared.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(std::function<void()> onShow) : m_onShow(std::move(onShow)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_onShow();
        return false;
    }

private:
    std::function<void()> m_onShow;
};

} // namespace

TEST_F(WorksheetTest, ComputeSavesTheScoresBeforeTheReportIsShown)
{
    open();
    std::string fileAtShow = "(viewer never shown)";
    ShowWatcher watcher([&] { fileAtShow = stateFileBytes(); });
    viewer->installEventFilter(&watcher);
    setScores({"95", "102.5", "87", "110"});
    worksheet->RadioGroup1->setItemIndex(2);
    worksheet->RadioGroup3->setItemIndex(0);

    QTest::mouseClick(worksheet->cmdCompute, Qt::LeftButton);

    EXPECT_EQ(fileAtShow, std::string("95 102.5 87 110     ", 20));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(worksheet->isVisible());
    EXPECT_EQ(viewer->windowTitle(),
              QStringLiteral("Results viewer: Brelvox.EXE: Analysis of WAIS-III Index Scores"));
    EXPECT_EQ(viewer->savedBytes(),
              SavedReports({CaseOf({95, 102.5, 87, 110}, 2, DeviationBasis::PairwiseComparisons)}));
}

// Back from the viewer the cursor waits in the Processing Speed field, and the next
// report follows the first behind the separator.
TEST_F(WorksheetTest, SecondComputeAppendsBehindTheSeparator)
{
    open();
    setScores({"95", "102.5", "87", "110"});
    worksheet->cmdCompute->click();
    viewer->cmdReturnClick();
    EXPECT_TRUE(worksheet->isVisible());
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput4);

    worksheet->txtInput4->setText(QStringLiteral("60"));
    worksheet->cmdCompute->click();

    EXPECT_EQ(stateFileBytes(), "95 102.5 87 60     ");
    EXPECT_EQ(viewer->savedBytes(),
              SavedReports({CaseOf({95, 102.5, 87, 110}, 4, DeviationBasis::ComparisonToMean),
                            CaseOf({95, 102.5, 87, 60}, 4, DeviationBasis::ComparisonToMean)}));
}

TEST_F(WorksheetTest, FailedStateWriteEndsComputeWithoutAReport)
{
    statePath = "/sys/wais3_index.txt"; // refused even to root
    open();
    setScores({"95", "102.5", "87", "110"});

    worksheet->cmdCompute->click();

    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("|File access denied."))) << log[0].toStdString();
    EXPECT_TRUE(worksheet->isVisible());
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_TRUE(viewer->savedBytes().isEmpty());
}

// A folder and a file that have stopped taking writes: Compute ends with the error, the
// scores of the last Compute stay in the file, the viewer holds only the earlier report,
// and the worksheet keeps what the user typed.
TEST_F(WorksheetTest, ReadOnlyFolderKeepsThePreviousFileAndAddsNoReport)
{
    open();
    setScores({"95", "102.5", "87", "110"});
    worksheet->cmdCompute->click();
    viewer->cmdReturnClick();
    setScores({"100", "101", "102", "103"});
    const fs::path folder = fs::path(statePath).parent_path();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(statePath, fs::perms::owner_read);
    {
        PermissionBitsApply bits;
        ASSERT_TRUE(bits.holds());
        worksheet->cmdCompute->click();
    }
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(statePath, fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(log,
              (std::vector<QString>{ApplicationTitle() + QStringLiteral("|File access denied.")}));
    EXPECT_EQ(stateFileBytes(), "95 102.5 87 110     ");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no partial file is left beside it";
    EXPECT_TRUE(worksheet->isVisible());
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(viewer->savedBytes(),
              SavedReports({CaseOf({95, 102.5, 87, 110}, 4, DeviationBasis::ComparisonToMean)}));
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"100", "101", "102", "103"}));
}

// A note longer than the memo is wide reaches the report as the two lines it shows.
TEST_F(WorksheetTest, NotesReachTheReportAsDisplayed)
{
    open();
    const QString longLine =
        QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(60, QLatin1Char('b'));
    worksheet->memoComments->setPlainText(QStringLiteral("First line\nSecond line\n") + longLine +
                                          QLatin1Char('\n'));
    const std::vector<std::string> notes = worksheet->notesAsDisplayed();
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0], "First line");
    EXPECT_EQ(notes[1], "Second line");
    EXPECT_EQ(notes[2] + notes[3], longLine.toStdString());
    EXPECT_EQ(notes[3], std::string(60, 'b'));

    setScores({"95", "102.5", "87", "110"});
    worksheet->cmdCompute->click();

    EXPECT_EQ(
        viewer->savedBytes(),
        SavedReports({CaseOf({95, 102.5, 87, 110}, 4, DeviationBasis::ComparisonToMean, notes)}));
}
