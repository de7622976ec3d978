// What assistive technology is told of the panels, line edits and multi-line text fields
// both windows are built of.
#include "accessibility/AnnouncedLineEdit.h"
#include "style/BevelPanel.h"
#include "accessibility/TextStretches.h"

#include <QAccessible>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Asks Qt's accessibility interfaces what a screen reader or magnifier would be told of panels,
// line edits and multi-line fields, and compares the answers with the live widgets. The tests of
// drawn characters and of wrapped lines show their widget and wait for it first, since they depend
// on how it is laid out. Qt owns the interfaces returned here, so the tests do not delete them and
// use them only while the widget lives.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

TEST(BevelPanel, LooksLikeABevelledFrameButIsToldAsAPlainPanel)
{
    for (const QFrame::Shadow bevel : {QFrame::Raised, QFrame::Sunken}) {
        // Declared first so that it is destroyed last: a parent deletes the children it still has,
        // and the frame and panel live on the stack.
        QWidget window;
        QFrame frame(&window);
        frame.setFrameStyle(QFrame::Panel | bevel);
        frame.setGeometry(0, 0, 120, 40);
        // The panel has the frame's size but another place, because the two pictures can only be
        // equal if they are equally large. Grabbing paints a widget without the window being
        // shown.
        BevelPanel panel(&window, bevel, QRect(0, 50, 120, 40));

        EXPECT_EQ(panel.geometry(), QRect(0, 50, 120, 40));
        EXPECT_EQ(panel.grab().toImage(), frame.grab().toImage()) << "bevel " << bevel;
        // The plain frame is the control: Qt tells it as a border, so the panel's role must come
        // from BevelPanel and not from QFrame.
        EXPECT_EQ(Accessible(&frame)->role(), QAccessible::Border) << "a plain frame is a frame";
        EXPECT_EQ(Accessible(&panel)->role(), QAccessible::Pane);
    }
}

// A screen reader reads a field's line in runs of text attributes; runs that stop short of
// the end made it read "100" as "10".
TEST(AnnouncedLineEdit, IsReadWholeAndNamedByItsLabel)
{
    for (const QString text : {"", "7", "100", "102.5", "-3 4"}) {
        QWidget window;
        QLabel label(QStringLiteral("Working Memory Index score:"), &window);
        AnnouncedLineEdit field(&window);
        label.setBuddy(&field);
        field.setText(text);

        QAccessibleInterface* told = Accessible(&field);
        // An assertion, not an expectation, so that the test ends here instead of using a null
        // interface.
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->role(), QAccessible::EditableText);
        EXPECT_EQ(told->text(QAccessible::Name), label.text());
        EXPECT_TRUE(told->state().editable);
        EXPECT_TRUE(told->state().focusable);
        QAccessibleTextInterface* textOf = told->textInterface();
        ASSERT_NE(textOf, nullptr);
        EXPECT_EQ(textOf->characterCount(), text.size());
        EXPECT_EQ(textOf->text(0, textOf->characterCount()), text);
        if (!text.isEmpty()) {
            EXPECT_EQ(told->text(QAccessible::Value), text);
        }
        for (int offset = 0; offset < text.size(); ++offset) {
            // No real answer is -1, so these values show whether the call filled them in.
            int start = -1;
            int end = -1;
            textOf->attributes(offset, &start, &end);
            // The whole line must be one run from any offset. For "100" that is 0 to 3 at offsets
            // 0, 1 and 2; an end of 2 would be read as "10". An empty text has no offsets to ask
            // about.
            EXPECT_EQ(start, 0) << text.toStdString() << " at " << offset;
            EXPECT_EQ(end, text.size()) << text.toStdString() << " at " << offset;
        }
        const auto labels = told->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        // Compares the object itself: another label with the same words would pass the test of the
        // name but not this one.
        EXPECT_EQ(labels.front().first->object(), &label);
    }
}

TEST(AnnouncedLineEdit, TellsItsSelectionAndCaretAndTakesThemFromAssistiveTechnology)
{
    AnnouncedLineEdit field(nullptr);
    field.setText(QStringLiteral("102.5"));
    QAccessibleTextInterface* textOf = Accessible(&field)->textInterface();

    // The widget takes a start and a length, while the interface speaks of a start and an end: 3
    // characters from 1 are told as 1 to 4.
    field.setSelection(1, 3);
    int start = -1;
    int end = -1;
    ASSERT_EQ(textOf->selectionCount(), 1);
    textOf->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 4));
    EXPECT_EQ(textOf->cursorPosition(), field.cursorPosition());

    // Here the arguments are the selection's number, its start and its end, so 0 to 3 selects
    // "102".
    textOf->setSelection(0, 0, 3);
    EXPECT_EQ(field.selectedText(), QStringLiteral("102"));
    textOf->removeSelection(0);
    EXPECT_EQ(textOf->selectionCount(), 0);
    textOf->setCursorPosition(2);
    EXPECT_EQ(field.cursorPosition(), 2);

    field.setReadOnly(true);
    // The state is asked for again because state() returns a copy that does not follow later
    // changes.
    EXPECT_TRUE(Accessible(&field)->state().readOnly);
    EXPECT_FALSE(Accessible(&field)->state().editable);
}

// Magnifiers follow the caret, and pointer review reads what lies under the pointer, by
// where each character is drawn; Qt's own hit test must find each character there.
TEST(AnnouncedLineEdit, TellsWhereEachCharacterIsDrawn)
{
    AnnouncedLineEdit field(nullptr);
    // The size is that of the worksheet's score fields, so the characters must fit the space they
    // have there.
    field.setGeometry(100, 100, 56, 24);
    field.setText(QStringLiteral("102.5"));
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    QAccessibleTextInterface* textOf = Accessible(&field)->textInterface();

    const QRect fieldOnScreen(field.mapToGlobal(QPoint(0, 0)), field.size());
    int previousLeft = -1;
    for (int offset = 0; offset < 5; ++offset) {
        const QRect place = textOf->characterRect(offset);
        EXPECT_TRUE(fieldOnScreen.contains(place)) << "character " << offset;
        // Left edges must grow from character to character, which would fail if several were told
        // at one place.
        EXPECT_GT(place.left(), previousLeft) << "character " << offset;
        previousLeft = place.left();
        const int hit = textOf->offsetAtPoint(place.center());
        // The hit test looks for the nearest place between characters, and the centre of one is
        // about as near to its left side as to its right. For character 2 both 2 and 3 are right.
        EXPECT_TRUE(hit == offset || hit == offset + 1) << "character " << offset << ": " << hit;
    }
    EXPECT_TRUE(textOf->characterRect(5).isEmpty()) << "past the end";
}

// Every line edit the program shows, those of Qt's own dialogs too, answers each request
// for a stretch of its text at every offset: Qt's own interface never returned from some,
// and cut the last character off the line it read.
TEST(LineEdits, AnswerEveryStretchAtEveryOffsetAndReadTheLineWhole)
{
    QFileDialog dialog;
    // The system's own dialog holds no Qt line edit that could be found and asked.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QStringLiteral("results.txt"));
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(fileName, nullptr);
    QLineEdit plain;
    // The same text as in the dialog, so one set of expected values serves both fields.
    plain.setText(QStringLiteral("results.txt"));

    for (QLineEdit* field : {fileName, &plain}) {
        QAccessibleTextInterface* textOf = Accessible(field)->textInterface();
        ASSERT_NE(textOf, nullptr);
        ASSERT_EQ(textOf->characterCount(), 11);
        for (const auto boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
            // Goes up to 11, one more than the last character's offset, because the caret can
            // stand after the text.
            for (int offset = 0; offset <= 11; ++offset) {
                int start = -1;
                int end = -1;
                const QString at = textOf->textAtOffset(offset, boundary, &start, &end);
                // This checks that the interface passes on what StretchAt gives; the rules of
                // StretchAt have their own tables in the tests of text stretches.
                const TextStretch expected = StretchAt(field->text(), offset, boundary);
                EXPECT_EQ(std::make_pair(start, end), std::make_pair(expected.start, expected.end))
                    << "boundary " << boundary << ", offset " << offset;
                EXPECT_EQ(at, field->text().mid(expected.start, expected.end - expected.start));
                // The results are not compared: the point is that both calls return for every
                // offset and kind.
                textOf->textBeforeOffset(offset, boundary, &start, &end);
                textOf->textAfterOffset(offset, boundary, &start, &end);
            }
        }
        int start = -1;
        int end = -1;
        EXPECT_EQ(textOf->textAtOffset(11, QAccessible::LineBoundary, &start, &end), "results.txt")
            << "the line read with the caret at its end";
        EXPECT_EQ(textOf->textBeforeOffset(11, QAccessible::CharBoundary, &start, &end), "t");
        // An offset of -2 stands for the caret and -1, used for the memo below, for the end of the
        // text. The word is "txt", 8 to 11, since the point belongs to "results.".
        EXPECT_EQ(textOf->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), "txt")
            << "the word at the caret";
        int runStart = -1;
        int runEnd = -1;
        textOf->attributes(10, &runStart, &runEnd);
        EXPECT_EQ(std::make_pair(runStart, runEnd), std::make_pair(0, 11));
    }
    EXPECT_EQ(Accessible(fileName)->text(QAccessible::Name), "File name:");
}

// A multi-line field read line by line: the line after the one at an offset is the next
// line, never the same one again (Qt's own interface repeated it, and gave an empty line
// at the start), and a line the field wraps is read piece by piece, as it is shown.
TEST(MultiLineFields, ReadOnLineByLineAsTheLinesAreShown)
{
    QPlainTextEdit memo;
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo.resize(200, 200);
    // 64 characters, far more than fit in 200 pixels, so the field has to wrap them. In the whole
    // text this line starts at 7, its line feed is at 71 and "last" begins at 72.
    const QString longLine = QStringLiteral("wrapped ").repeated(8);
    memo.setPlainText(QStringLiteral("\nTitle\n") + longLine + QStringLiteral("\nlast"));
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    QAccessibleTextInterface* textOf = Accessible(&memo)->textInterface();
    ASSERT_NE(textOf, nullptr);
    EXPECT_TRUE(Accessible(&memo)->state().multiLine);

    int start = -1;
    int end = -1;
    EXPECT_EQ(textOf->textAtOffset(0, QAccessible::LineBoundary, &start, &end), "\n");
    EXPECT_EQ(textOf->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), "Title\n");
    // Only the first word is compared, because where the piece ends depends on the font.
    EXPECT_EQ(textOf->textAfterOffset(3, QAccessible::LineBoundary, &start, &end).left(8),
              "wrapped ");
    // Kept now, since the next call overwrites start; it is 7, where the long line begins.
    const int wrappedStart = start;
    const QString firstPiece =
        textOf->textAtOffset(wrappedStart, QAccessible::LineBoundary, &start, &end);
    EXPECT_LT(firstPiece.size(), longLine.size()) << "the wrapped line is read as shown";
    QString readOn = firstPiece;
    // Each piece is asked for at the end of the one before. The last piece takes in the line feed
    // and ends at 72, which stops the loop.
    for (int offset = end; offset < wrappedStart + longLine.size(); offset = end)
        readOn += textOf->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(readOn, longLine + QStringLiteral("\n")) << "its pieces read on, each once";
    // end - 1 is the line feed, still part of the last piece, so the line after it is "last".
    EXPECT_EQ(textOf->textAfterOffset(end - 1, QAccessible::LineBoundary, &start, &end), "last");
    EXPECT_EQ(textOf->textAtOffset(-1, QAccessible::LineBoundary, &start, &end), "last")
        << "the line at the end of the text";
}

} // namespace
