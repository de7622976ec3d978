#include "NormsComputation.h"

#include "platform/Application.h"
#include "dialogs/MessageBox.h"
#include "wording/BatteryWording.h"
#include "wording/DialogWording.h"

#include <QLabel>
#include <QProgressDialog>

#include <new>

NormsComputation::NormsComputation(const Battery& battery, QWidget& window, Done done)
    : m_progress(new QProgressDialog(&window)), m_done(std::move(done))
{
    m_progress->setObjectName(QStringLiteral("frmNormsProgress"));
    m_progress->setWindowTitle(QString::fromUtf8(NormsProgressCaption));
    // The battery's name is shown as written, never read as markup.
    auto* label = new QLabel(m_progress);
    label->setTextFormat(Qt::PlainText);
    m_progress->setLabel(label);
    m_progress->setLabelText(QString::fromStdString(NormsProgressLabel(battery.name)));
    m_progress->setCancelButtonText(QString::fromUtf8(CancelCaption));
    m_progress->setAccessibleName(m_progress->labelText());
    m_progress->setRange(0, 100);
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(NormsProgressDelayMs);
    m_progress->setValue(0);
    connect(m_progress, &QProgressDialog::canceled, this, [this] { m_cancelled = true; });

    // The thread touches nothing of the window: what it has to say reaches this object's
    // thread as queued calls, which Qt drops once this object is gone.
    m_thread = std::thread([this, battery] {
        const BatteryNorms* norms = nullptr;
        std::string failure;
        bool outOfMemory = false;
        try {
            norms =
                &CachedBatteryNorms(battery, [this](double fraction) { return tell(fraction); });
        } catch (const NormsCancelled&) {
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        QMetaObject::invokeMethod(
            this, [this, norms, failure, outOfMemory] { finish(norms, failure, outOfMemory); },
            Qt::QueuedConnection);
    });
}

NormsComputation::~NormsComputation()
{
    m_cancelled = true;
    if (m_thread.joinable())
        m_thread.join();
    delete m_progress;
}

// On the computing thread.
bool NormsComputation::tell(double fractionDone)
{
    const int percent = static_cast<int>(fractionDone * 100);
    if (m_percentDone.exchange(percent) != percent)
        QMetaObject::invokeMethod(
            this, [this, percent] { m_progress->setValue(percent); }, Qt::QueuedConnection);
    return !m_cancelled;
}

void NormsComputation::finish(const BatteryNorms* norms, const std::string& failure,
                              bool outOfMemory)
{
    m_thread.join();
    // Reset first: a dialog still waiting to open would otherwise open after all.
    m_progress->reset();
    m_progress->hide();
    if (outOfMemory)
        EndForLackOfMemory();
    if (!failure.empty())
        MessageBox::Error(QString::fromStdString(failure));
    else if (norms != nullptr && !m_cancelled)
        m_done(*norms);
}
