#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Runs `open`, which is to bring up a modal `Modal` (a real message box or file dialog),
// and hands that to `act` once it is on screen. The wait cannot hang: when no such box
// comes within `seconds`, or the box is still up that long after `act`, the test fails
// with a message saying so and every modal window is closed, so that `open` returns.
template <class Modal>
void WithModal(const std::function<void()>& open, const std::function<void(Modal&)>& act,
               const std::string& what, int seconds = 5)
{
    bool acted = false;
    bool gaveUp = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!acted) {
            if (auto* box = qobject_cast<Modal*>(modal)) {
                acted = true;
                clock.restart();
                act(*box);
                return;
            }
        }
        if (clock.elapsed() < seconds * 1000 || modal == nullptr)
            return;
        if (!gaveUp)
            ADD_FAILURE() << (acted ? what + " was still open " : "no " + what + " came within ")
                          << seconds << " s";
        gaveUp = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll.start();
    open();
    poll.stop();
    if (!acted && !gaveUp)
        ADD_FAILURE() << "no " << what << " was shown";
}
