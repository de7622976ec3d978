// Typing into the score fields and Compute's checks, as the user meets them.
#include "WorksheetFixture.h"

#include "entry/ScoreEntry.h"

#include <QApplication>
#include <QClipboard>

#include <functional>

namespace {

// Log entries are compared as whole strings, kind before the bar and text after it, so the
// carriage returns belong to the expected value. A refused key logs "beep" first and then this.
const QString RejectedKey = QStringLiteral("Warning|INPUT ERROR\r\rEnter numeric data only.");
const QString Overlong = QStringLiteral("Warning|Maximum length of input is 6 characters.");

} // namespace

// One window serves the whole table: each row resets the clipboard, the field and the log, sends
// its keys, then checks all three. A new row therefore must not rely on what an earlier one left
// behind.
TEST_F(WorksheetTest, KeystrokeFilterLetsOnlyNumericKeysThrough)
{
    open();
    QLineEdit* field = worksheet->txtInput2;
    struct Row {
        const char* rule;
        QString startText;
        std::function<void(QLineEdit*)> keys;
        QString expectedText;
        std::vector<QString> expectedLog;
    };
    // The first row ends in "1-.5", which is no number: the filter judges single keys, not the
    // text they build up.
    const std::vector<Row> rows = {
        {"digits, minus and point pass anywhere",
         "",
         [](QLineEdit* f) { QTest::keyClicks(f, "1-.5"); },
         "1-.5",
         {}},
        {"a letter beeps, warns and is dropped",
         "9",
         [](QLineEdit* f) { QTest::keyClicks(f, "a"); },
         "9",
         {"beep", RejectedKey}},
        {"a blank is refused",
         "9",
         [](QLineEdit* f) { QTest::keyClicks(f, " "); },
         "9",
         {"beep", RejectedKey}},
        {"backspace passes",
         "95",
         [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Backspace); },
         "9",
         {}},
        {"the delete key passes",
         "95",
         [](QLineEdit* f) {
             // setText leaves the cursor at the end, where Delete has nothing to remove. From the
             // start it takes the 9 of "95" and leaves "5".
             f->home(false);
             QTest::keyClick(f, Qt::Key_Delete);
         },
         "5",
         {}},
        {"the paste shortcut is refused",
         "9",
         [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier); },
         "9",
         {"beep", RejectedKey}},
        {"the other paste shortcut is refused",
         "9",
         [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier); },
         "9",
         {"beep", RejectedKey}},
        {"the cut shortcut is refused",
         "95",
         [](QLineEdit* f) {
             // Without a selection a cut would change nothing even if the filter let it through,
             // and the row would prove nothing.
             f->selectAll();
             QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
         },
         "95",
         {"beep", RejectedKey}},
        {"Enter passes the filter and presses no button",
         "95",
         [](QLineEdit* f) {
             // Return is the main key and Enter the one on the keypad. A button press that led to
             // a message would show in the log, which has to stay empty.
             QTest::keyClick(f, Qt::Key_Return);
             QTest::keyClick(f, Qt::Key_Enter);
         },
         "95",
         {}},
        {"the copy shortcut is refused",
         "95",
         [](QLineEdit* f) {
             // With "95" selected, a copy that slipped through would replace the "77" on the
             // clipboard, which the loop checks after the keys.
             f->selectAll();
             QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
         },
         "95",
         {"beep", RejectedKey}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        // "77" occurs in no start text, so a paste that got through shows in the field and a cut
        // or copy shows on the clipboard.
        QApplication::clipboard()->setText(QStringLiteral("77"));
        // setText sends no key events, so the start text bypasses the keystroke filter.
        field->setText(row.startText);
        log.clear();
        row.keys(field);
        EXPECT_EQ(field->text(), row.expectedText);
        EXPECT_EQ(log, row.expectedLog);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("77"));
    }
}

// The first six characters, "100.25", fit; the seventh, "7", brings the beep and the warning and
// is dropped.
TEST_F(WorksheetTest, SeventhCharacterIsCutOffAndTheRestSelected)
{
    open();
    QTest::keyClicks(worksheet->txtInput1, QStringLiteral("100.257"));

    EXPECT_EQ(log, (std::vector<QString>{"beep", Overlong}));
    EXPECT_EQ(worksheet->txtInput1->text(), QStringLiteral("100.25"));
    EXPECT_EQ(worksheet->txtInput1->selectedText(), QStringLiteral("100.25"));

    // Since all six characters are selected, the next key replaces them instead of becoming
    // another seventh character.
    QTest::keyClicks(worksheet->txtInput1, QStringLiteral("9"));
    EXPECT_EQ(worksheet->txtInput1->text(), QStringLiteral("9"));
}

// The context menu's Paste goes around the keystroke filter and the length limit;
// Compute accepts a long valid number, and the state file keeps it whole.
TEST_F(WorksheetTest, PastedTextIsNeitherFilteredNorShortened)
{
    open();
    setScores({"", "100", "100", "100"});
    // Nine characters with a blank among them: typed, this would meet both the refusal of blanks
    // and the limit of six.
    QApplication::clipboard()->setText(QStringLiteral("1 00.0001"));
    worksheet->txtInput1->paste();
    EXPECT_EQ(worksheet->txtInput1->text(), QStringLiteral("1 00.0001"));

    worksheet->cmdCompute->click();

    EXPECT_TRUE(log.empty());
    // The blank inside the pasted number is gone, but all four decimals remain. The file separates
    // the scores by one blank and ends in five more.
    EXPECT_EQ(stateFileBytes(), "100.0001 100 100 100     ");
    EXPECT_EQ(viewer->savedBytes(), SavedReports({CaseOf({100.0001, 100, 100, 100}, 4,
                                                         DeviationBasis::ComparisonToMean)}));
}

// The rows share one window, and setScores overwrites all four fields, so no fault carries over
// from one row to the next.
TEST_F(WorksheetTest, ComputeStopsAtTheFirstBadFieldAndFocusesIt)
{
    struct Row {
        const char* rule;
        std::array<QString, 4> texts;
        QString message;
        // Zero-based index into fields(), naming the field that must have the focus after the
        // message.
        int field;
    };
    // The first row has two faults, an empty first field and a 20 in the last, and expects only
    // the first to be reported. Text that is not a number is quoted as entered, while a number out
    // of range is shown with three decimals: 49 becomes 49.000.
    const std::vector<Row> rows = {
        {"an empty field is named, later faults are not",
         {"", "100", "100", "20"},
         "INPUT ERROR\r\r(  Verbal Comprehension Index score:  )\r\rData have not been entered "
         "in this field.",
         0},
        {"a text that is not a number is quoted",
         {"100", "1.2.3", "100", "100"},
         "INPUT ERROR\r(  Perceptual Organization Index score:  1.2.3  )\r\rEnter numeric data "
         "only.",
         1},
        {"a score below 50",
         {"100", "100", "49", "100"},
         "INPUT ERROR\r(  Working Memory Index score:  49.000  )\rThe valid range for WAIS-III "
         "Index scores is 50 to 150 ",
         2},
        {"a Processing Speed score below 54",
         {"100", "100", "100", "53.5"},
         "INPUT ERROR\r(  Processing Speed Index score:  53.500  )\rThe valid range for WAIS-III "
         "Processing Speed Index scores is 54 to 150  ",
         3},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        setScores(row.texts);
        // Starting with the focus on the button makes the later focus check prove that Compute
        // moved it to the bad field.
        worksheet->cmdCompute->setFocus();
        log.clear();

        QTest::mouseClick(worksheet->cmdCompute, Qt::LeftButton);

        EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("Warning|") + row.message}));
        EXPECT_EQ(worksheet->focusWidget(), fields()[static_cast<std::size_t>(row.field)]);
        EXPECT_EQ(fieldTexts(), row.texts);
        // No row passes the checks, so the file must still be absent after each of them; a row
        // with valid scores would break this for the rows after it.
        EXPECT_FALSE(stateFileExists());
        EXPECT_TRUE(worksheet->isVisible());
        EXPECT_FALSE(viewer->isVisible());
    }
}

// Whatever a paste puts into a score field, Compute either takes it as a number or names the
// field and shows what it holds; a refused paste stays in the field for the user to mend,
// and nothing is saved or reported.
TEST_F(WorksheetTest, AnyPastedTextIsTakenOrRefusedByCompute)
{
    // The expected message is put together from this opening and either the field's text with
    // notNumeric or the row's rangeMessage, which brings its own closing bracket.
    const QString caption =
        QStringLiteral("Warning|INPUT ERROR\r(  Verbal Comprehension Index score:  ");
    const QString notNumeric = QStringLiteral("  )\r\rEnter numeric data only.");
    struct Row {
        const char* rule;
        QString pasted;
        bool taken;
        QString rangeMessage; // for a number out of range; otherwise the text is not numeric
    };
    // 400 nines exceed the largest double, about 1.8e308, hence INF and a range message instead of
    // the numeric one. The last row's 7 in decimal place 30,001 is far below double precision, so
    // the number equals 100.
    const std::vector<Row> rows = {
        {"full-width digits are not numeric", QStringLiteral("１００"), false, {}},
        {"an accented letter", QStringLiteral("95é"), false, {}},
        {"a character beyond the basic plane", QStringLiteral("95😀"), false, {}},
        {"the minus sign of a word processor", QStringLiteral("−95"), false, {}},
        {"a tab from a spreadsheet cell", QStringLiteral("\t95"), false, {}},
        {"a line break from several lines", QStringLiteral("95\n100"), false, {}},
        {"a null character", QString(QChar(0)) + QStringLiteral("95"), false, {}},
        {"a text longer than the field holds", QString(40000, QLatin1Char('x')), false, {}},
        {"400 digits are too large a score", QString(400, QLatin1Char('9')), false,
         QStringLiteral("INF  )\rThe valid range for WAIS-III Index scores is 50 to 150 ")},
        {"a score with 30,000 decimals is taken",
         QStringLiteral("100.") + QString(30000, QLatin1Char('0')) + QStringLiteral("7"),
         true,
         {}},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        // The other three scores are valid, so a refusal can only come from the first field, which
        // is emptied so that the paste stands alone in it.
        setScores({"", "100", "100", "100"});
        QApplication::clipboard()->setText(row.pasted);
        worksheet->txtInput1->paste();
        // QLineEdit may change what is pasted, for example cut 40,000 characters to its maximum
        // length, so the expectations use what the field holds and not row.pasted.
        const QString held = worksheet->txtInput1->text();
        // File and reports are compared with their state just before Compute, so a refused row may
        // also follow one that saved something.
        const std::string fileBefore = stateFileBytes();
        const QByteArray reportsBefore = viewer->savedBytes();
        log.clear();

        worksheet->cmdCompute->click();

        if (row.taken) {
            EXPECT_TRUE(log.empty());
            EXPECT_TRUE(viewer->isVisible());
            // The file keeps the text with all its decimals, whereas the report below is built
            // from the rounded number 100.
            EXPECT_EQ(stateFileBytes(), held.toStdString() + " 100 100 100     ");
            EXPECT_EQ(
                viewer->savedBytes(),
                SavedReports({CaseOf({100, 100, 100, 100}, 4, DeviationBasis::ComparisonToMean)}));
            // Leaves the results again, because a refused row expects the viewer to be hidden.
            viewer->cmdReturnClick();
            continue;
        }
        const QString message =
            caption + (row.rangeMessage.isEmpty() ? held + notNumeric : row.rangeMessage);
        EXPECT_EQ(log, (std::vector<QString>{message}));
        EXPECT_EQ(worksheet->focusWidget(), worksheet->txtInput1);
        EXPECT_EQ(worksheet->txtInput1->text(), held);
        EXPECT_EQ(stateFileBytes(), fileBefore);
        EXPECT_EQ(viewer->savedBytes(), reportsBefore);
        EXPECT_FALSE(viewer->isVisible());
    }
}
