#include "TemporaryFileCleanup.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace {

// A run writes a handful of outputs at once; the temporary names are short.
constexpr int RegistrationCount = 16;
constexpr std::size_t NameCapacity = 32;

enum State { Free, Claimed, Ready };

struct Registration {
    std::atomic<int> state{Free};
    int folder = -1;
    char name[NameCapacity] = {};
};

Registration registrations[RegistrationCount];

// Those a user, a terminal, a timer or the system sends to end a process.
constexpr int SentSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1,
                               SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU, SIGPOLL, SIGPWR,  SIGSYS};
// Those a fault raises, which cannot be held back.
constexpr int FaultSignals[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGTRAP};

sigset_t SentSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : SentSignals)
        sigaddset(&set, signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        sigaddset(&set, signal);
    return set;
}

// Runs inside a signal handler: only atomic loads, unlinkat, sigaction and raise.
void RemoveTemporaryFilesAndEnd(int signal)
{
    for (Registration& registration : registrations)
        if (registration.state.load() == Ready)
            ::unlinkat(registration.folder, registration.name, 0);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    // Delivered once the handler returns, with the default action: the process ends as
    // the signal would have ended it.
    ::raise(signal);
}

void InstallHandler(int signal)
{
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
        current.sa_handler != SIG_DFL)
        return;
    struct sigaction handler {};
    handler.sa_handler = RemoveTemporaryFilesAndEnd;
    handler.sa_mask = SentSignalSet();
    handler.sa_flags = SA_RESTART;
    ::sigaction(signal, &handler, nullptr);
}

void InstallHandlers()
{
    for (const int signal : SentSignals)
        InstallHandler(signal);
    for (const int signal : FaultSignals)
        InstallHandler(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        InstallHandler(signal);
}

} // namespace

EndingSignalsHeld::EndingSignalsHeld()
{
    const sigset_t held = SentSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &held, &m_saved);
}

EndingSignalsHeld::~EndingSignalsHeld()
{
    ::pthread_sigmask(SIG_SETMASK, &m_saved, nullptr);
}

int RemoveTemporaryFileOnSignal(int folder, const char* name)
{
    static std::once_flag installed;
    std::call_once(installed, InstallHandlers);
    if (std::strlen(name) >= NameCapacity)
        return -1;
    for (int i = 0; i < RegistrationCount; ++i) {
        Registration& registration = registrations[i];
        int expected = Free;
        if (!registration.state.compare_exchange_strong(expected, Claimed))
            continue;
        registration.folder = folder;
        std::strcpy(registration.name, name);
        registration.state.store(Ready);
        return i;
    }
    return -1;
}

void ForgetTemporaryFile(int registration)
{
    if (registration >= 0)
        registrations[registration].state.store(Free);
}
