#include "cli/RunStep.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// The tool as tests run it when they must act at one step of a run. With BRELVOX_HOLD_AT
// naming the step and BRELVOX_HOLD_FIFO a FIFO that the test holds open, the run writes a
// line into the FIFO on reaching that step, the step's name and its process id, and stops
// itself there. The test's read of that line returns only once the run is there; it acts on
// the stopped run and lets it go on with SIGCONT.
void ReachRunStep(const char* step)
{
    const char* heldAt = std::getenv("BRELVOX_HOLD_AT");
    const char* fifo = std::getenv("BRELVOX_HOLD_FIFO");
    if (!heldAt || !fifo || std::strcmp(heldAt, step) != 0)
        return;
    // A test that asked for a hold it cannot have must not pass as if it had held the run.
    const int told = ::open(fifo, O_WRONLY | O_CLOEXEC);
    if (told < 0)
        std::abort();
    const std::string line = std::string(step) + " " + std::to_string(::getpid()) + "\n";
    for (std::size_t written = 0; written < line.size();) {
        const ssize_t n = ::write(told, line.data() + written, line.size() - written);
        if (n < 0 && errno != EINTR)
            std::abort();
        if (n > 0)
            written += static_cast<std::size_t>(n);
    }
    ::close(told);
    ::raise(SIGSTOP);
}
