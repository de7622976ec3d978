/*
 * Runs small handlers through ErrorDisplay::Guard while a BoxRecorder stands in at the message
 * boxes, then checks what was shown and whether the handler ran on. I/O and printer failures end
 * in a single error box and a normal return; a std::logic_error leaves Guard with no box shown.
 * The other test turns executable paths into application titles, the same title that captions the
 * error boxes.
 */
#include "platform/ErrorDisplay.h"

#include "files/IoError.h"
#include "platform/Printer.h"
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
        {"a printer failure", [] { throw PrintError("No default printer is available"); },
         "No default printer is available."},
    };
    for (const auto& row : rows) {
        // A new recorder for each row starts with no boxes kept, so the count of one below belongs
        // to this row alone.
        BoxRecorder boxes;
        bool ranOn = false;
        ErrorDisplay::Guard([&] {
            row.fail();
            ranOn = true;
        });
        EXPECT_FALSE(ranOn) << row.rule;
        // Stops the test here when no box was shown, since the checks below read element 0.
        ASSERT_EQ(boxes.shown().size(), 1u) << row.rule;
        EXPECT_EQ(boxes.shown()[0].kind, Kind::Error) << row.rule;
        EXPECT_EQ(boxes.shown()[0].caption, ErrorDisplay::ApplicationTitle()) << row.rule;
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

// For "/usr/bin/brel.vox.exe" the folder goes first, leaving "brel.vox.exe"; the cut at the first
// point leaves "brel", shown as "Brel".
TEST(ApplicationTitle, IsTheExecutableNameCutAtItsFirstPointInTitleCase)
{
    const struct {
        const char* rule;
        QString path;
        QString title;
    } rows[] = {
        {"the folder is left out", "/opt/brelvox/bin/brelvox", "Brelvox"},
        {"the name is cut at its first point", "C:/Programs/BRELVOX.EXE", "Brelvox"},
        {"only the first point counts", "/usr/bin/brel.vox.exe", "Brel"},
        {"a point in a folder name does not cut", "/home/a.b/wais3index", "Wais3index"},
        {"letters after the first are lower case", "/bin/WaIs", "Wais"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ErrorDisplay::ApplicationTitleOf(row.path), row.title) << row.rule;

    // Ties the test to the name of its own executable: building it under another name changes this
    // title.
    EXPECT_EQ(ErrorDisplay::ApplicationTitle(), "Platform_qt_tests")
        << "the title comes from the running executable";
}

} // namespace
