#include "dialogs/MessageBox.h"

#include "dialogs/ApplicationTitle.h"
#include "support/BoxRecorder.h"
#include "support/ModalWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using MessageBox::Answer;
using MessageBox::Kind;

namespace {

// Runs `open`, which shows a real box, and hands the box to `answer` once it is on screen.
void WithRealBox(const std::function<void()>& open, const std::function<void(QMessageBox&)>& answer)
{
    WithModal<QMessageBox>(open, answer, "message box");
}

TEST(MessageBoxHandler, ReceivesEachBoxAsTheProgramPassedIt)
{
    BoxRecorder boxes;
    MessageBox::Warning("Verbal Comprehension Index score:\rmust be between 50 and 150");
    MessageBox::Confirm("Exit from program?");
    MessageBox::Error("Disk full");

    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Warning);
    EXPECT_EQ(boxes.shown()[0].caption, "Warning");
    EXPECT_EQ(boxes.shown()[0].text,
              "Verbal Comprehension Index score:\rmust be between 50 and 150");
    EXPECT_EQ(boxes.shown()[1].kind, Kind::Confirmation);
    EXPECT_EQ(boxes.shown()[1].caption, "Confirm");
    EXPECT_EQ(boxes.shown()[1].text, "Exit from program?");
    EXPECT_EQ(boxes.shown()[2].kind, Kind::Error);
    EXPECT_EQ(boxes.shown()[2].caption, ApplicationTitle());
    EXPECT_EQ(boxes.shown()[2].text, "Disk full.");
}

TEST(MessageBoxHandler, OnlyYesConfirms)
{
    const struct {
        const char* rule;
        Answer answer;
        bool confirmed;
    } rows[] = {
        {"Yes confirms", Answer::Yes, true},
        {"No does not confirm", Answer::No, false},
        {"a box closed without Yes does not confirm", Answer::Ok, false},
    };
    for (const auto& row : rows) {
        BoxRecorder boxes;
        boxes.answerNext(row.answer);
        EXPECT_EQ(MessageBox::Confirm("Exit from program?"), row.confirmed) << row.rule;
    }
}

TEST(RealMessageBox, EachKindHasItsCaptionIconAndButtons)
{
    const struct {
        const char* rule;
        std::function<void()> show;
        QString caption;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QString text;
    } rows[] = {
        {"a warning has one OK button", [] { MessageBox::Warning("Too many steps"); }, "Warning",
         QMessageBox::Warning, QMessageBox::Ok, "Too many steps"},
        {"a confirmation asks Yes or No", [] { MessageBox::Confirm("Exit from program?"); },
         "Confirm", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         "Exit from program?"},
        {"an error carries the application title and a full stop",
         [] { MessageBox::Error("File access denied"); }, ApplicationTitle(), QMessageBox::Critical,
         QMessageBox::Ok, "File access denied."},
        {"a carriage return breaks the line", [] { MessageBox::Warning("first\rsecond"); },
         "Warning", QMessageBox::Warning, QMessageBox::Ok, "first\nsecond"},
    };
    for (const auto& row : rows) {
        WithRealBox(row.show, [&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), row.caption) << row.rule;
            EXPECT_EQ(box.icon(), row.icon) << row.rule;
            EXPECT_EQ(box.standardButtons(), row.buttons) << row.rule;
            EXPECT_EQ(box.text(), row.text) << row.rule;
            EXPECT_EQ(box.textFormat(), Qt::PlainText) << row.rule;
            EXPECT_EQ(box.windowModality(), Qt::ApplicationModal) << row.rule;
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_LE((box.frameGeometry().center() - screen.center()).manhattanLength(), 2)
                << row.rule << ": the box is centred on the screen";
            box.reject();
        });
    }
}

TEST(RealMessageBox, ConfirmationIsYesOnlyWhenYesIsPressed)
{
    bool confirmed = true;
    WithRealBox([&] { confirmed = MessageBox::Confirm("Exit from program?"); },
                [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_FALSE(confirmed) << "Escape answers No";

    WithRealBox([&] { confirmed = MessageBox::Confirm("Exit from program?"); },
                [](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    EXPECT_FALSE(confirmed);

    WithRealBox([&] { confirmed = MessageBox::Confirm("Exit from program?"); },
                [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(confirmed);
}

TEST(RealMessageBox, EnterAnswersTheFocusedButton)
{
    const struct {
        const char* rule;
        QMessageBox::StandardButton focused;
        Qt::Key key;
        bool confirmed;
    } rows[] = {
        {"Return on Yes confirms", QMessageBox::Yes, Qt::Key_Return, true},
        {"Return on No does not", QMessageBox::No, Qt::Key_Return, false},
        {"keypad Enter on Yes confirms", QMessageBox::Yes, Qt::Key_Enter, true},
        {"keypad Enter on No does not", QMessageBox::No, Qt::Key_Enter, false},
    };
    for (const auto& row : rows) {
        bool confirmed = !row.confirmed;
        WithRealBox([&] { confirmed = MessageBox::Confirm("Exit from program?"); },
                    [&](QMessageBox& box) {
                        QAbstractButton* focused = box.button(row.focused);
                        focused->setFocus();
                        QTest::keyClick(focused, row.key);
                    });
        EXPECT_EQ(confirmed, row.confirmed) << row.rule;
    }
}

} // namespace
