// The waits of the desktop tests end within seconds, with a message, when what they wait
// for never comes.
#include "support/ModalWait.h"
#include "support/RunUntil.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QMessageBox>

#include <gtest/gtest-spi.h>

#include <thread>

namespace {

// Waits in a loop of its own for something that never happens, showing nothing.
void WaitForEver()
{
    QEventLoop endless;
    endless.exec();
}

TEST(ModalWait, BoxIsAnsweredFromItsOwnLoopWhileItIsTheActiveModalWindow)
{
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    WithModal<QMessageBox>(
        [&] {
            QMessageBox box(QMessageBox::Question, "Confirm", "Exit from program?",
                            QMessageBox::Yes | QMessageBox::No);
            answer = static_cast<QMessageBox::StandardButton>(box.exec());
        },
        [](QMessageBox& box) {
            EXPECT_EQ(QApplication::activeModalWidget(), &box);
            box.button(QMessageBox::No)->click();
        },
        "exit question");
    EXPECT_EQ(answer, QMessageBox::No) << "the answer reached the code that asked";
}

TEST(ModalWait, BoxThatNeverComesFailsTheTestWithinSeconds)
{
    EXPECT_NONFATAL_FAILURE(WithModal<QMessageBox>(
                                WaitForEver, [](QMessageBox&) {}, "warning", 1),
                            "no warning came within 1 s");
    EXPECT_NONFATAL_FAILURE(WithModal<QMessageBox>([] {}, [](QMessageBox&) {}, "warning", 1),
                            "no warning was shown");
}

TEST(ModalWait, BoxLeftOpenIsClosedAndFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(WithModal<QMessageBox>(
                                [] {
                                    QMessageBox box(QMessageBox::Warning, "Warning",
                                                    "never answered");
                                    box.exec();
                                },
                                [](QMessageBox&) {}, "warning", 1),
                            "warning was still open 1 s");
}

TEST(ModalWait, HandlerThatNeverReturnsFailsTheTestWithinSeconds)
{
    EXPECT_NONFATAL_FAILURE(RunInEventLoop(WaitForEver, "the handler", 1),
                            "the handler was still running after 1 s");
    EXPECT_EQ(RunInEventLoop([] {}, "a handler that returns"), 1) << "the loops run again";
    EXPECT_EQ(RunInEventLoop([] { QCoreApplication::exit(0); }, "a handler that ends"), 0);
}

TEST(ModalWait, StateWaitedForEndsTheWaitWhenAThreadBringsItOrWithinSeconds)
{
    bool computed = false;
    std::thread computation([&] {
        QMetaObject::invokeMethod(qApp, [&] { computed = true; }, Qt::QueuedConnection);
    });
    EXPECT_TRUE(RunUntil([&] { return computed; }, 10));
    computation.join();
    EXPECT_FALSE(RunUntil([] { return false; }, 1));
}

} // namespace
