// A window laid out at a fixed size, shown on a screen with room for it and on one without.
#include "platform/ScrollingClient.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(ScrollingClient, ShowsAsMuchAsFitsWithTheScrollBarsItNeeds)
{
    // The width a vertical bar adds, or the height a horizontal one adds. Too tall: 573 is over
    // 480, so the width grows to 792 + 16 = 808, which the room still holds. Too wide: the height
    // grows to 573 + 16 = 589. In the last row 792 fits in 800 until the vertical bar makes it
    // 808, so a horizontal bar comes too and the whole room is taken.
    constexpr int Bar = 16;
    const struct {
        const char* rule;
        QSize client;
        QSize room;
        QSize shown;
    } rows[] = {
        {"a client that fits is shown whole, without bars", {792, 573}, {1280, 1000}, {792, 573}},
        {"one that fits exactly as well", {792, 573}, {792, 573}, {792, 573}},
        {"too tall: the room's height and a vertical bar", {792, 573}, {1280, 480}, {808, 480}},
        {"too wide: the room's width and a horizontal bar", {792, 573}, {640, 1000}, {640, 589}},
        {"too large both ways: the whole room", {792, 573}, {640, 480}, {640, 480}},
        {"the vertical bar that makes it too wide", {792, 573}, {800, 480}, {800, 480}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        EXPECT_EQ(ScrollingClient::ShownSize(row.client, row.room, Bar), row.shown);
    }
}

// A window of fixed layout with fields at its corners, in a scrolling client.
class CornerFields {
public:
    explicit CornerFields(const QSize& size)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Holds the window at the size its layout asks for, so the tests can read the scrolling
        // client's wish from the window's own size.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        scrolling = new ScrollingClient(&window);
        layout->addWidget(scrolling);
        scrolling->setClientSize(size);
        // Created before the last field, which puts it earlier in Qt's default Tab order; the Tab
        // test relies on that.
        first = new QLineEdit(scrolling->client());
        first->setGeometry(12, 7, 56, 24);
        last = new QLineEdit(scrolling->client());
        // Mirrors the first field's margins: 68 is 56 + 12 and 31 is 24 + 7, so a 300 x 200 client
        // puts this field at (232, 169).
        last->setGeometry(size.width() - 68, size.height() - 31, 56, 24);
        window.show();
    }

    // Owns the widgets below through Qt's parent links, so the plain pointers stay valid as long
    // as this object and need no delete.
    QWidget window;
    ScrollingClient* scrolling;
    QLineEdit* first;
    QLineEdit* last;
};

TEST(ScrollingClient, WhereTheWindowFitsEveryControlLiesWhereItIsPlaced)
{
    CornerFields fields(QSize(300, 200));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fields.window));
    EXPECT_EQ(fields.window.size(), QSize(300, 200));
    EXPECT_EQ(fields.first->mapTo(&fields.window, QPoint(0, 0)), QPoint(12, 7));
    EXPECT_EQ(fields.last->mapTo(&fields.window, QPoint(0, 0)), QPoint(232, 169));
    EXPECT_FALSE(fields.scrolling->verticalScrollBar()->isVisible());
    EXPECT_FALSE(fields.scrolling->horizontalScrollBar()->isVisible());
}

TEST(ScrollingClient, WhereItDoesNotTheFocusedControlIsScrolledIntoView)
{
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Twice the room both ways, so the fields in opposite corners cannot both be in view.
    CornerFields fields(room * 2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fields.window));
    EXPECT_LE(fields.window.width(), room.width());
    EXPECT_LE(fields.window.height(), room.height());

    // True when the whole control, in the viewport's coordinates, lies inside the viewport; a
    // partly hidden one does not count.
    const auto inView = [&](QWidget* control) {
        const QRect view = fields.scrolling->viewport()->rect();
        return view.contains(
            QRect(control->mapTo(fields.scrolling->viewport(), QPoint(0, 0)), control->size()));
    };
    fields.first->setFocus();
    EXPECT_TRUE(inView(fields.first));
    EXPECT_FALSE(inView(fields.last));
    QTest::keyClick(fields.first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), fields.last);
    EXPECT_TRUE(inView(fields.last)) << "Tab to the far corner";
    // Focus set directly must scroll as Tab does, here all the way back from the far corner.
    fields.first->setFocus();
    EXPECT_TRUE(inView(fields.first)) << "the focus given back without Tab";
}

} // namespace
