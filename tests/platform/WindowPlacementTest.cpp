#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// The worksheet is 792 x 573; on a 1280 x 1024 screen scaled 2x it is larger than the
// screen's 640 x 512, and was placed with its title bar above the top of the screen.
TEST(WindowPlacement, CentresAWindowThatFitsAndKeepsALargerOnesTopLeftOnTheScreen)
{
    const struct {
        const char* rule;
        QSize window;
        QRect screen;
        QPoint place;
    } rows[] = {
        {"a window that fits is centred", {792, 573}, {0, 0, 1280, 1024}, {244, 226}},
        {"a window as large as the screen fills it", {640, 512}, {0, 0, 640, 512}, {0, 0}},
        {"a window larger both ways starts at the top left", {792, 573}, {0, 0, 640, 512}, {0, 0}},
        {"a window only taller is centred across and starts at the top",
         {500, 573},
         {0, 0, 640, 512},
         {70, 0}},
        {"a window only wider starts at the left and is centred down",
         {792, 400},
         {0, 0, 640, 512},
         {0, 56}},
        {"a second screen keeps its own edges", {792, 573}, {1280, 30, 640, 482}, {1280, 30}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CentredPlace(row.window, row.screen), row.place) << row.rule;
}

} // namespace
