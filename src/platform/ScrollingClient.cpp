#include "ScrollingClient.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

ScrollingClient::ScrollingClient(QWidget* window) : QScrollArea(window), m_client(new QWidget)
{
    setObjectName(QStringLiteral("scrollingClient"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab goes from control to control, never to the scroll area around them.
    setFocusPolicy(Qt::NoFocus);
    // The window's own background shows through, as it did behind the controls.
    viewport()->setAutoFillBackground(false);
    m_client->setObjectName(QStringLiteral("client"));
    setWidget(m_client);
    // Which the scroll area turned on; the window paints the background.
    m_client->setAutoFillBackground(false);
    window->installEventFilter(this);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { showFocus(now); });
}

// The controls are deleted after this, by the base class; one that has the focus gives it
// up then, which must not reach a scroll area that is no longer one.
ScrollingClient::~ScrollingClient()
{
    disconnect(m_focusWatch);
}

void ScrollingClient::setClientSize(const QSize& size)
{
    m_client->setFixedSize(size);
    fit();
}

void ScrollingClient::fitToClientLayout()
{
    m_client->layout()->invalidate();
    setClientSize(m_client->layout()->totalSizeHint());
}

QSize ScrollingClient::ShownSize(const QSize& size, const QSize& room, int barWidth)
{
    bool vertical = size.height() > room.height();
    const bool horizontal = size.width() + (vertical ? barWidth : 0) > room.width();
    vertical = vertical || size.height() + (horizontal ? barWidth : 0) > room.height();
    return {std::min(size.width() + (vertical ? barWidth : 0), room.width()),
            std::min(size.height() + (horizontal ? barWidth : 0), room.height())};
}

QSize ScrollingClient::room() const
{
    const QWidget& shown = *window();
    const QScreen* screen = shown.screen();
    if (screen == nullptr)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize room = screen->availableGeometry().size();
    // The window manager's frame is known once the window is on the screen; before that,
    // the style's title bar stands in for it, which a frame seldom exceeds.
    const QWindow* handle = shown.windowHandle();
    const QMargins frame =
        handle != nullptr && handle->isVisible() ? handle->frameMargins() : QMargins();
    if (frame.isNull())
        room.rheight() -= shown.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &shown);
    room -= QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (const QLayout* layout = shown.layout(); layout != nullptr && layout->menuBar() != nullptr)
        room.rheight() -= layout->menuBar()->sizeHint().height();
    return room;
}

void ScrollingClient::fit()
{
    const QSize shown =
        ShownSize(m_client->size(), room(), style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (shown == size() && minimumSize() == maximumSize())
        return;
    setFixedSize(shown);
    if (QLayout* layout = window()->layout())
        layout->activate();
}

bool ScrollingClient::eventFilter(QObject* watched, QEvent* event)
{
    // Shown on a screen, moved to another, or framed by the window manager (which moves it).
    if (watched == window() && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                                event->type() == QEvent::ScreenChangeInternal))
        fit();
    return QScrollArea::eventFilter(watched, event);
}

namespace {

// The scroll bar's value that shows the stretch from `start` to `end` of the client in a
// view of `shown` beginning at `value`: as it is where the stretch is in view already, else
// the least move that brings it in, and its start where it is longer than the view.
int ValueShowing(int value, int shown, int start, int end)
{
    if (end - start > shown || start < value)
        return start;
    if (end > value + shown)
        return end - shown;
    return value;
}

} // namespace

void ScrollingClient::showFocus(QWidget* now)
{
    if (now == nullptr || !m_client->isAncestorOf(now))
        return;
    const QRect place(now->mapTo(m_client, QPoint(0, 0)), now->size());
    horizontalScrollBar()->setValue(ValueShowing(
        horizontalScrollBar()->value(), viewport()->width(), place.left(), place.right() + 1));
    verticalScrollBar()->setValue(ValueShowing(verticalScrollBar()->value(), viewport()->height(),
                                               place.top(), place.bottom() + 1));
}

bool ScrollingClient::focusNextPrevChild(bool next)
{
    // QScrollArea's own would centre a control wider than the view, showing neither end.
    return QWidget::focusNextPrevChild(next);
}
