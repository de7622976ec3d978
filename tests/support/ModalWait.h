#pragma once

#include "support/WidgetEventWatcher.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Runs `action` inside the application's event loop, as the program runs its handlers.
// Returns the status the action passed to QCoreApplication::exit when it ended the
// program, and 1 when it returned and the program goes on. The wait cannot hang: when the
// action has not returned after `seconds` (waiting in a loop of its own for something that
// never comes), the test fails with a message naming `what`, and every event loop is told
// to end, so that the action returns.
inline int RunInEventLoop(const std::function<void()>& action, const std::string& what,
                          int seconds = 10)
{
    // Inside a loop already running (a box that a test answers opens another), a loop of
    // its own; at the outermost, the application's, which is the one the program runs in.
    const bool nested = QThread::currentThread()->loopLevel() > 0;
    QEventLoop inner;
    // Timers of this scope, not static single shots: none may fire in a later test's loop.
    QTimer start;
    QTimer end;
    QTimer watchdog;
    for (QTimer* timer : {&start, &end, &watchdog})
        timer->setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        action();
        end.start(0);
    });
    QObject::connect(&end, &QTimer::timeout, [&] {
        if (nested)
            inner.exit(1);
        else
            QCoreApplication::exit(1);
    });
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << what << " was still running after " << seconds << " s";
        QCoreApplication::exit(1);
    });
    start.start(0);
    watchdog.start(seconds * 1000);
    return nested ? inner.exec() : QCoreApplication::exec();
}

// Runs `open`, which is to bring up a modal `Modal` (a real message box or file dialog),
// and hands that to `act` as soon as the box's own event loop runs. The wait cannot hang:
// when no such box comes within `seconds`, or the box is still up that long after `act`,
// the test fails with a message saying so and every modal window is closed, so that `open`
// returns; when `open` waits for something else that never comes, the event loops are
// ended.
template <class Modal>
void WithModal(const std::function<void()>& open, const std::function<void(Modal&)>& act,
               const std::string& what, int seconds = 5)
{
    bool shown = false;
    bool acted = false;
    bool gaveUp = false;
    QPointer<QWidget> answered;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << (acted ? what + " was still open " : "no " + what + " came within ")
                      << seconds << " s";
        gaveUp = true;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (modal != nullptr)
            modal->close();
        else
            QCoreApplication::exit(1);
    });
    const WidgetEventWatcher<Modal> showing(QEvent::Show, [&](Modal& box) {
        if (shown || !box.isWindow() || !box.isModal())
            return;
        shown = true;
        // Posted to the box, it runs from the box's own event loop, once exec() has started
        // it; and not at all when the box is deleted first.
        QMetaObject::invokeMethod(
            &box,
            [&, box = &box] {
                if (gaveUp)
                    return;
                acted = true;
                answered = box;
                watchdog.start(seconds * 1000);
                act(*box);
            },
            Qt::QueuedConnection);
    });
    // Once answered and gone, the box is done with; what `open` does next is its own.
    const WidgetEventWatcher<QWidget> hiding(QEvent::Hide, [&](QWidget& widget) {
        if (&widget == answered)
            watchdog.stop();
    });
    watchdog.start(seconds * 1000);
    RunInEventLoop(open, "the code that was to show the " + what, 4 * seconds);
    watchdog.stop();
    if (!acted && !gaveUp)
        ADD_FAILURE() << "no " << what << " was shown";
}
