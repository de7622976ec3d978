// What the viewer paints when it comes back to the front.
#include "viewer/TemplateResults.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gathers what a widget is asked to paint.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_area += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QRegion m_area;
};

// A window manager may put the old screen's pixels back over a new window's first paint
// while it draws the frame, and it activates the window after that; the focused button
// alone was painted then, and the menu bar and the report kept showing the worksheet.
TEST(ViewerRepaint, BecomingActivePaintsTheMenuBarAndTheReportWhole)
{
    TfrmTemplateResults viewer;
    QWidget worksheet;
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    worksheet.show();
    worksheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&worksheet));
    QCoreApplication::sendPostedEvents();

    QWidget* const report = viewer.memoResults->viewport();
    PaintedArea menuBar(*viewer.MainMenu1);
    PaintedArea reportArea(*report);
    viewer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(menuBar.m_area, QRegion(viewer.MainMenu1->rect()));
    EXPECT_EQ(reportArea.m_area, QRegion(report->rect()));
}

} // namespace
