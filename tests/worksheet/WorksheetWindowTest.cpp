// The worksheet window itself: its start, keyboard order, notes memo and exit.
#include "WorksheetFixture.h"

#include "support/ButtonKeys.h"
#include "worksheet/RadioGroup.h"

#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// Each test gets its own fixture and so its own temporary folder, which means no state file exists
// when the worksheet opens here.
TEST_F(WorksheetTest, FirstStartOffersEmptyFieldsAndTheDefaultChoices)
{
    open();

    EXPECT_EQ(worksheet->windowTitle(),
              QStringLiteral("Brelvox.EXE: Analysis of WAIS-III Index Scores"));
    EXPECT_EQ(worksheet->size(), QSize(792, 573));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(worksheet->minimumSize(), worksheet->maximumSize());
    EXPECT_EQ(worksheet->cmdCompute->mapTo(worksheet.get(), QPoint(0, 0)), QPoint(28, 506))
        << "placed in the window itself, on a screen with room for it";
    // The empty braces give four null strings, which compare equal to empty ones.
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{}));
    EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);
    EXPECT_EQ(worksheet->RadioGroup1->items()[4]->text(),
              QStringLiteral("5% of normal population"));
    // The index counts from zero, so 4 is the fifth choice.
    EXPECT_EQ(worksheet->RadioGroup1->itemIndex(), 4);
    EXPECT_EQ(worksheet->RadioGroup3->items()[1]->text(),
              QStringLiteral("Comparison to individuals' mean Index score"));
    EXPECT_EQ(worksheet->RadioGroup3->itemIndex(), 1);
    EXPECT_TRUE(worksheet->memoComments->toPlainText().isEmpty());
    EXPECT_EQ(worksheet->Label4->text(), QStringLiteral("Processing Speed Index score:"));
    EXPECT_TRUE(QFontInfo(worksheet->memoComments->font()).fixedPitch());
    EXPECT_TRUE(log.empty());
    // Opening the worksheet must leave the disk untouched.
    EXPECT_FALSE(stateFileExists());
    EXPECT_FALSE(viewer->isVisible());
}

TEST_F(WorksheetTest, DescriptionScrollsOnlyWhenLongerThan550Characters)
{
    open();
    EXPECT_EQ(worksheet->DescripFld->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(worksheet->DescripFld->toPlainText().contains(
        QStringLiteral("This program is designed to aid interpretation of an individual's "
                       "WAIS-III Index scores.  ")));

    // The two lengths sit on either side of the limit: 550 characters still go without a scroll
    // bar, 551 bring it back. Setting them in turn on one field also shows that the policy follows
    // each change of text, in both directions.
    worksheet->DescripFld->setPlainText(QString(550, QLatin1Char('x')));
    EXPECT_EQ(worksheet->DescripFld->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    worksheet->DescripFld->setPlainText(QString(551, QLatin1Char('x')));
    EXPECT_EQ(worksheet->DescripFld->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(WorksheetTest, TabVisitsTheControlsInWorksheetOrder)
{
    // The focus starts in txtInput1, so the list begins with the field after it and ends with
    // txtInput1 again, one full round.
    open();
    // A radio group is entered at its checked item.
    const std::vector<QString> expected = {
        "txtInput2",
        "txtInput3",
        "txtInput4",
        "5% of normal population",
        "Comparison to individuals' mean Index score",
        "memoComments",
        "cmdCompute",
        "btnclearData",
        "ExitBtn",
        "txtInput1",
    };
    std::vector<QString> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The key goes to whichever control has the focus now, so one wrong stop also shifts the
        // stops recorded after it.
        QTest::keyClick(worksheet->focusWidget(), Qt::Key_Tab);
        const QWidget* focus = worksheet->focusWidget();
        const auto* item = qobject_cast<const QRadioButton*>(focus);
        visited.push_back(item != nullptr ? item->text() : focus->objectName());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(log.empty());
}

// The memo grows to show several lines while the user is in it, and shrinks on leaving.
TEST_F(WorksheetTest, NotesMemoGrowsWithItsLines)
{
    open();
    QPlainTextEdit* memo = worksheet->memoComments;
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Tested in the afternoon"));
    EXPECT_EQ(memo->height(), 25);

    // The new second line is still empty, yet it counts while the user is typing. The same text
    // entered afresh further down counts as one line.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->height(), 70);

    worksheet->txtInput1->setFocus();
    EXPECT_EQ(memo->height(), 25);

    memo->setFocus(); // "Tested in the afternoon" and an empty last line: one line
    EXPECT_EQ(memo->height(), 25);

    memo->clear();
    QTest::keyClicks(memo, QString(120, QLatin1Char('x'))); // one line, wrapped
    EXPECT_EQ(memo->height(), 70);
    worksheet->txtInput1->setFocus();
    EXPECT_EQ(memo->height(), 25);
    memo->setFocus();
    EXPECT_EQ(memo->height(), 70);
}

TEST_F(WorksheetTest, NotesHoldAtMost250Characters)
{
    open();
    QPlainTextEdit* memo = worksheet->memoComments;
    QTest::keyClicks(memo, QString(240, QLatin1Char('a')));
    // Of these 20 characters only 10 fit after the first 240; the rest are dropped and the earlier
    // text stays.
    QTest::keyClicks(memo, QString(20, QLatin1Char('b')));
    EXPECT_EQ(memo->toPlainText(), QString(240, QLatin1Char('a')) + QString(10, QLatin1Char('b')));

    memo->clear();
    // This insertion involves no key press, so the limit has to hold for changes to the text
    // itself. A text that is too long is cut to its first 250 characters, not refused whole.
    memo->insertPlainText(QString(300, QLatin1Char('c')));
    EXPECT_EQ(memo->toPlainText(), QString(250, QLatin1Char('c')));
    EXPECT_TRUE(log.empty());
}

// A keyboard user who Tabs to a button and presses Enter gets what Space or a click gives.
TEST_F(WorksheetTest, EnterPressesTheFocusedButtonAsSpaceDoes)
{
    const struct {
        const char* rule;
        // A pointer to member, because open() builds a new worksheet for every key and a plain
        // button pointer would be left dangling. The lambdas likewise look up the viewer and the
        // fields only when called.
        QPushButton* TfrmTemplate::*button;
        std::function<bool()> pressed;
    } rows[] = {
        {"Compute shows the report", &TfrmTemplate::cmdCompute,
         [&] { return viewer->isVisible(); }},
        {"Clear Data empties the fields", &TfrmTemplate::btnclearData,
         [&] { return fieldTexts() == std::array<QString, 4>{}; }},
        {"Exit asks first", &TfrmTemplate::ExitBtn,
         [&] { return log == std::vector<QString>{QStringLiteral("Confirm|Exit from program?")}; }},
    };
    for (const auto& row : rows) {
        for (const ButtonKey& key : ButtonPressKeys) {
            SCOPED_TRACE(std::string(row.rule) + ", " + key.name);
            // A fresh worksheet for each key keeps a report already shown, or fields already
            // emptied, from passing for the effect of this press.
            open();
            setScores({"95", "102.5", "87", "110"});
            (worksheet.get()->*row.button)->setFocus();
            // The log belongs to the fixture and outlives each worksheet. Without clearing it, the
            // second key on Exit would find two confirmations where one is expected.
            log.clear();
            QTest::keyClick(worksheet->focusWidget(), key.key);
            EXPECT_TRUE(row.pressed());
        }
    }
}

TEST_F(WorksheetTest, ExitAnsweredNoLeavesEverythingAsItWas)
{
    open();
    setScores({"95", "102.5", "87", "110"});
    // The answer is queued first because the box opens, and needs its answer, while the click is
    // still being handled.
    boxes.answerNext(MessageBox::Answer::No);

    EXPECT_EQ(runInEventLoop([&] { QTest::mouseClick(worksheet->ExitBtn, Qt::LeftButton); }), 1);

    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("Confirm|Exit from program?")}));
    EXPECT_TRUE(worksheet->isVisible());
    EXPECT_EQ(fieldTexts(), (std::array<QString, 4>{"95", "102.5", "87", "110"}));
    EXPECT_FALSE(stateFileExists());
}

TEST_F(WorksheetTest, ExitAnsweredYesEndsTheProgramWithoutSaving)
{
    open();
    setScores({"95", "102.5", "87", "110"});
    boxes.answerNext(MessageBox::Answer::Yes);

    EXPECT_EQ(runInEventLoop([&] { QTest::mouseClick(worksheet->ExitBtn, Qt::LeftButton); }), 0);
    // Scores were filled in but Compute was never pressed, so leaving must not write them.
    EXPECT_FALSE(stateFileExists());
}

TEST_F(WorksheetTest, ClosingTheWorksheetEndsTheProgramWithoutAsking)
{
    open();
    EXPECT_EQ(runInEventLoop([&] { worksheet->close(); }), 0);
    // The confirmation belongs to the Exit button alone; closing the window brings up no box.
    EXPECT_TRUE(log.empty());
}
