#pragma once

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the event loop until `done` holds, and tells whether it came within `seconds`.
// `done` is asked each time the loop has handled everything that came in and is about to
// sleep until something more does (a thread's result, a key, a timer of the program), so
// the wait ends with the program at rest in the state asked for, and never on a clock.
inline bool RunUntil(const std::function<bool()>& done, int seconds)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&] {
                         if (done())
                             loop.quit();
                     });
    watchdog.start(seconds * 1000);
    loop.exec();
    return done();
}
