#include "FrameCentring.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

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

// Where the top left corner of the window's frame goes for the frame to stand in the
// middle of the screen's free area; nothing without a screen.
std::optional<QPoint> CentredFrameCorner(const QWidget& window, const QMargins& frame)
{
    const QScreen* screen = ScreenForMessages();
    if (screen == nullptr)
        return std::nullopt;
    const QSize framed = window.size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    return QPoint(area.x() + (area.width() - framed.width()) / 2,
                  area.y() + (area.height() - framed.height()) / 2);
}

// How often a window that the window manager keeps moving is put back; a manager that
// insists is left to have its way.
constexpr int MostPlacements = 5;

// Keeps a window centred while the window manager frames and places it. The frame it
// first tells may not be the last (a manager may frame a new window with its resize
// borders, then without them), and a manager may place a new window itself after the
// program has. So at each move, resize or exposure the window's real place is read from the
// window system and the frame put back in the middle, until it has been seen there with
// its frame; after that only a new frame or size moves it, never the user's dragging.
class WhileTheFrameSettles : public QObject {
public:
    explicit WhileTheFrameSettles(QWidget& window)
        : QObject(window.windowHandle()), m_window(window)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide) {
            deleteLater();
            return false;
        }
        // Before its first exposure the window may not be framed yet, and the frame the
        // window system tells then can hold the manager's invisible resize borders.
        if (type == QEvent::Expose)
            m_exposed = true;
        if (m_exposed &&
            (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize))
            keepCentred();
        return false;
    }

private:
    void keepCentred()
    {
        const QMargins frame = OwnFrame(m_window);
        if (frame.isNull())
            return;
        if (frame != m_frame || m_window.size() != m_size) {
            m_frame = frame;
            m_size = m_window.size();
            m_settled = false;
        }
        const std::optional<QPoint> corner = CentredFrameCorner(m_window, frame);
        if (m_settled || !corner)
            return;
        // The window system's own answer: the program's idea of the place may lag behind
        // a move the manager made.
        const QPoint frameCorner = m_window.windowHandle()->mapToGlobal(QPoint(0, 0)) -
                                   QPoint(frame.left(), frame.top());
        if (frameCorner == *corner) {
            m_settled = true;
        } else if (m_placements < MostPlacements) {
            ++m_placements;
            m_window.windowHandle()->setFramePosition(*corner);
        }
    }

    QWidget& m_window;
    QMargins m_frame;
    QSize m_size;
    bool m_exposed = false;
    bool m_settled = false;
    int m_placements = 0;
};

} // namespace

void CentreWithFrame(QWidget& window)
{
    if (window.windowHandle() == nullptr)
        return;
    const QMargins own = OwnFrame(window);
    const QMargins guess = own.isNull() ? FrameOfAShownWindow(window) : own;
    // The place of the client area: where the frame is not known yet, the window system
    // cannot place a frame either.
    if (const std::optional<QPoint> corner = CentredFrameCorner(window, guess))
        window.setGeometry(QRect(*corner + QPoint(guess.left(), guess.top()), window.size()));
    new WhileTheFrameSettles(window);
}
