#pragma once

#include "battery/MatrixNorms.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class QProgressDialog;
class QWidget;

// A battery's base rates computed on a thread of their own, so that the window stays
// responsive: a progress dialog over `window`, which opens only when the computation takes
// a moment, shows how far it is and lets the user cancel. `done` runs on the window's
// thread with the norms once they are there; it does not run when the user cancelled.
class NormsComputation : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const BatteryNorms&)>;

    NormsComputation(const Battery& battery, QWidget& window, Done done);
    // Cancels a computation still running and waits for its thread.
    ~NormsComputation() override;
    NormsComputation(const NormsComputation&) = delete;
    NormsComputation& operator=(const NormsComputation&) = delete;

private:
    bool tell(double fractionDone);
    void finish(const BatteryNorms* norms, const std::string& failure, bool outOfMemory);

    QProgressDialog* m_progress;
    Done m_done;
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_percentDone{0};
    std::thread m_thread;
};
