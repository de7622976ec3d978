#include "ActivationRepaint.h"

#include <QEvent>
#include <QWidget>

namespace {

class ActivationRepaint final : public QObject {
public:
    explicit ActivationRepaint(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A widget that paints its own background, such as a text field's, is left out of
        // its parent's repaint, so each one is asked for its own.
        if (watched == &m_window && event->type() == QEvent::WindowActivate) {
            m_window.update();
            for (QWidget* widget : m_window.findChildren<QWidget*>())
                widget->update();
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void RepaintWhenActivated(QWidget& window)
{
    window.installEventFilter(new ActivationRepaint(window));
}
