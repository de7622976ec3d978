#include "dialogs/ErrorDisplay.h"

#include "files/IoError.h"
#include "dialogs/ApplicationTitle.h"
#include "printing/Printer.h"
#include "support/BoxRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using MessageBox::Kind;

namespace {

TEST(ErrorGuard, ShowsTheFailureInOneErrorBoxAndAbandonsTheHandler)
{
    const struct {
        const char* rule;
        std::function<void()> fail;
        QString text;
    } rows[] = {
        {"a full disk", [] { throw IoError(IoError::DiskFull); }, "Disk full."},
        {"a refused file", [] { throw IoError(IoError::FileAccessDenied); }, "File access denied."},
        {"a code without its own message", [] { throw IoError(57); }, "I/O error 57."},
        {"the file and the cause on a line of their own",
         [] { throw RefusedLink("/tmp/results.txt"); },
         "File access denied.\rThe link /tmp/results.txt lies in a folder that all users may "
         "write and belongs to another user, so it is not followed."},
        {"a printer failure", [] { throw PrintError("No default printer is available"); },
         "No default printer is available."},
    };
    for (const auto& row : rows) {
        BoxRecorder boxes;
        bool ranOn = false;
        ErrorDisplay::Guard([&] {
            row.fail();
            ranOn = true;
        });
        EXPECT_FALSE(ranOn) << row.rule;
        ASSERT_EQ(boxes.shown().size(), 1u) << row.rule;
        EXPECT_EQ(boxes.shown()[0].kind, Kind::Error) << row.rule;
        EXPECT_EQ(boxes.shown()[0].caption, ApplicationTitle()) << row.rule;
        EXPECT_EQ(boxes.shown()[0].text, row.text) << row.rule;
    }
}

TEST(ErrorGuard, ShowsNothingWhenTheHandlerSucceeds)
{
    BoxRecorder boxes;
    bool ran = false;
    ErrorDisplay::Guard([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(ErrorGuard, LetsAProgrammingFaultThrough)
{
    BoxRecorder boxes;
    EXPECT_THROW(ErrorDisplay::Guard([] { throw std::logic_error("fault"); }), std::logic_error);
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
