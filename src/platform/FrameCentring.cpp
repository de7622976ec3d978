#include "FrameCentring.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QScreen* ScreenForMessages()
{
    if (const QWidget* active = QApplication::activeWindow())
        return active->screen();
    return QGuiApplication::primaryScreen();
}

QMargins OwnFrame(const QWidget& window)
{
    return window.windowHandle()->frameMargins();
}

// The frame of a window of this program that is already shown: the best guess at the
// frame of one that is not yet mapped.
QMargins FrameOfAShownWindow(const QWidget& window)
{
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->windowHandle() != nullptr &&
            !OwnFrame(*other).isNull())
            return OwnFrame(*other);
    }
    return {};
}

void PlaceFrameCentred(QWidget& window, const QMargins& frame)
{
    const QScreen* screen = ScreenForMessages();
    if (screen == nullptr)
        return;
    const QSize framed = window.size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint frameCorner(area.x() + (area.width() - framed.width()) / 2,
                             area.y() + (area.height() - framed.height()) / 2);
    // The place of the client area: where the frame is not known yet, the window system
    // cannot place a frame either.
    window.setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), window.size()));
}

// Watches a window that is being mapped until the window system tells its frame, and
// places the window once more where that frame differs from the guess.
class UntilTheFrameIsKnown : public QObject {
public:
    UntilTheFrameIsKnown(QWidget& window, const QMargins& guess)
        : QObject(window.windowHandle()), m_window(window), m_guess(guess)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize)
            return false;
        const QMargins frame = OwnFrame(m_window);
        if (frame.isNull())
            return false;
        watched->removeEventFilter(this);
        if (frame != m_guess)
            PlaceFrameCentred(m_window, frame);
        deleteLater();
        return false;
    }

private:
    QWidget& m_window;
    QMargins m_guess;
};

} // namespace

void CentreWithFrame(QWidget& window)
{
    if (window.windowHandle() == nullptr)
        return;
    const QMargins own = OwnFrame(window);
    const QMargins guess = own.isNull() ? FrameOfAShownWindow(window) : own;
    PlaceFrameCentred(window, guess);
    new UntilTheFrameIsKnown(window, guess);
}
