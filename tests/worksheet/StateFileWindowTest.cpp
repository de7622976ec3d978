// The state file as the worksheet restores and clears it.
#include "WorksheetFixture.h"

#include "RadioGroup.h"

#include <QPlainTextEdit>

#include <unistd.h>

TEST_F(WorksheetTest, StartRestoresTheScoresOfTheFile)
{
    struct Row {
        const char* rule;
        std::string bytes;
        std::array<QString, 4> texts;
        std::vector<QString> errors; // message texts of error boxes
    };
    const std::vector<Row> rows = {
        {"the program's own file", "95 102.5 87 110     ", {"95", "102.5", "87", "110"}, {}},
        {"stored texts come back in plain form",
         "095 95. 102.50 1e2",
         {"95", "95", "102.5", "100"},
         {}},
        {"one number per line", "95\r\n102.5\n87\n110\n", {"95", "102.5", "87", "110"}, {}},
        {"tab separated", "\t95\t102.5\t87\t110", {"95", "102.5", "87", "110"}, {}},
        {"missing numbers read as zero", "100", {"100", "0", "0", "0"}, {}},
        {"an empty file", "", {"0", "0", "0", "0"}, {}},
        {"numbers after the fourth are ignored",
         "95 102.5 87 110 1 2",
         {"95", "102.5", "87", "110"},
         {}},
        {"a bad token keeps the fields before it",
         "95 102.5 abc 110",
         {"95", "102.5", "", ""},
         {"Invalid numeric input."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        writeStateFile(row.bytes);
        log.clear();
        open();

        EXPECT_EQ(fieldTexts(), row.texts);
        std::vector<QString> errors;
        for (const QString& entry : log)
            errors.push_back(entry.section(QLatin1Char('|'), 1));
        EXPECT_EQ(errors, row.errors);
        EXPECT_EQ(stateFileBytes(), row.bytes);
    }
}

TEST_F(WorksheetTest, UnreadableFileIsReportedAndTheStartGoesOn)
{
    statePath = "/sys/bus/pci/rescan"; // exists, and cannot be read even by root
    if (access(statePath.c_str(), F_OK) != 0)
        GTEST_SKIP() << "no write-only file under /sys here";
    open();

    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("|File access denied."))) << log[0].toStdString();
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
    EXPECT_TRUE(worksheet->isVisible());
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);
}

// The focus waits in the Processing Speed field once there are scores, and in the
// Verbal Comprehension field when there are none.
TEST_F(WorksheetTest, StartFocusDependsOnRestoredScores)
{
    writeStateFile("95 102.5 87 110     ");
    open();
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput4);

    writeStateFile("95 102.5 abc 110");
    open();
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput4);

    std::remove(statePath.c_str());
    open();
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);
}

TEST_F(WorksheetTest, BadFileIsReplacedByTheNextCompute)
{
    writeStateFile("95 102.5 abc 110");
    open();
    setScores({"95", "102.5", "87", "110"});
    worksheet->cmdComputeClick();
    EXPECT_EQ(stateFileBytes(), "95 102.5 87 110     ");
}

TEST_F(WorksheetTest, ClearDataEmptiesTheWorksheetAndDeletesTheFile)
{
    writeStateFile("95 102.5 87 110     ");
    open();
    worksheet->memoComments->setPlainText(QStringLiteral("retest in six months"));
    worksheet->RadioGroup1->setItemIndex(6);
    worksheet->RadioGroup3->setItemIndex(0);
    worksheet->cmdCompute->setFocus();

    QTest::mouseClick(worksheet->btnclearData, Qt::LeftButton);

    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
    EXPECT_TRUE(worksheet->memoComments->toPlainText().isEmpty());
    EXPECT_FALSE(stateFileExists());
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);
    EXPECT_EQ(worksheet->RadioGroup1->itemIndex(), 6);
    EXPECT_EQ(worksheet->RadioGroup3->itemIndex(), 0);

    worksheet->btnclearDataClick(); // no file any more: still no message
    EXPECT_TRUE(log.empty());

    open();
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
}
