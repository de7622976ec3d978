#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// How a child process ended.
struct ChildEnd {
    int exitStatus = -1; // when it exited
    int signal = 0;      // the signal that ended it, SIGKILL also when it ran out of time
    bool timedOut = false;
};

// Runs `body` in a forked child of this test process and gives how the child ended: with
// what `body` returned, or by a signal. A child still running after `seconds` is killed,
// so that a step that would hang fails the test instead. `body` must not use GoogleTest's
// assertions, which the parent never sees; it reports through its result.
inline ChildEnd RunInChild(const std::function<int()>& body, int seconds = 10)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    ChildEnd end;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            end.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status))
        end.exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    return end;
}
