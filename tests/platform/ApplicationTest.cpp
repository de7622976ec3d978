#include "platform/Application.h"

#include "dialogs/MessageBox.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>
#include <new>

namespace {

// An event handler that runs out of memory ends the program with status 1, after a line on
// standard error and the error box, where Qt alone would abort.
TEST(ApplicationDeathTest, MemoryThatRunsOutInAHandlerEndsTheProgramWithAMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MessageBox::SetHandler([](const MessageBox::Shown& box) {
                std::cerr << "box: " << box.text.toStdString() << '\n';
                return MessageBox::Answer::Ok;
            });
            QTimer handler;
            QObject::connect(&handler, &QTimer::timeout, [] { throw std::bad_alloc(); });
            handler.start(0);
            QTimer giveUp;
            QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(0); });
            giveUp.start(5000);
            QCoreApplication::exec();
        },
        testing::ExitedWithCode(1),
        "brelvox: not enough memory; the program ends\nbox: Not enough memory; the program "
        "ends.\n");
}

} // namespace
