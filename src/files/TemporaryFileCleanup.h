#pragma once

#include <csignal>

// Named temporary files that a signal ending the process removes on its way out, so that
// an interrupted, terminated or hung-up run leaves no stray file beside its outputs. Only
// kill -9 and a power cut, which no process can answer, still leave one.
//
// The first registration installs a handler for every signal whose default action ends
// the process and whose disposition is still that default; a signal the program ignores or
// handles itself is left alone. The handler removes the registered files, then lets the
// signal end the process as it would have, so that the parent sees the signal.

// While it lives, the signals that a user or the system sends to end a process wait, so
// that creating a temporary file and registering it, or renaming it and forgetting it,
// happens as one step.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t m_saved;
};

// Registers the file `name` in the folder open as `folder` to be removed if a signal ends
// the process. Gives the registration's number for ForgetTemporaryFile; -1 when too many
// files are registered at once, or the name is longer than any temporary name.
int RemoveTemporaryFileOnSignal(int folder, const char* name);

// Ends a registration (-1 does nothing): the file has its final name, or is gone.
void ForgetTemporaryFile(int registration);
