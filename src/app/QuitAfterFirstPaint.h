#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// For the start-up benchmark only, hidden from users: with BRELVOX_QUIT_AFTER_SHOW=1 in the
// environment, the program ends as soon as `window` has first been painted on the screen,
// so that the time from start until the window shows can be taken from outside. The
// benchmark's minimal Qt program ends the same way, through this same class.
class QuitAfterFirstPaint : public QObject {
public:
    static void InstallIfRequested(QWidget& window)
    {
        if (qEnvironmentVariable("BRELVOX_QUIT_AFTER_SHOW") == QLatin1String("1"))
            window.installEventFilter(new QuitAfterFirstPaint(&window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the rest of the window is painted and handed to the screen first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    explicit QuitAfterFirstPaint(QObject* parent) : QObject(parent) {}
};
