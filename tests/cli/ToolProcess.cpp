#include "ToolProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

bool IsLocaleSetting(const std::string& entry)
{
    // LANG is matched with its "=", so LANGUAGE needs a test of its own and other names that
    // merely begin with LANG are kept.
    return entry.rfind("LC_", 0) == 0 || entry.rfind("LANG=", 0) == 0 ||
           entry.rfind("LANGUAGE=", 0) == 0 || entry.rfind("LOCPATH=", 0) == 0;
}

std::vector<std::string> ChildEnvironment(const ProcessOptions& options)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!IsLocaleSetting(*entry))
            entries.emplace_back(*entry);
    // These are added after the filter, so a locale that a test asks for does reach the child.
    for (const auto& [name, value] : options.environment)
        entries.push_back(name + "=" + value);
    return entries;
}

// The pointers refer into the strings, which must therefore outlive them and stay unchanged. The
// null pointer at the end marks where the list stops for exec.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both pipes to their end together, so that neither can fill up and stall the child,
// and kills the child once it has run for `seconds`.
void Drain(int outPipe, int errPipe, pid_t child, int seconds, ProcessOutcome& outcome)
{
    // The steady clock does not jump when the system time is set, so the limit holds either way.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // A negative descriptor is one poll leaves alone: standard output was not captured.
    std::array<pollfd, 2> pipes = {{{outPipe, POLLIN, 0}, {errPipe, POLLIN, 0}}};
    // The sinks stand in the same order as the pipes, so one index serves both.
    std::array<std::string*, 2> sinks = {&outcome.out, &outcome.err};
    int open = outPipe >= 0 ? 2 : 1;
    char buffer[4096];
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // After the kill the loop goes on until the pipes close, which keeps what the child had
        // already printed; the flag makes sure the signal is sent only once.
        if (left.count() <= 0 && !outcome.timedOut) {
            ::kill(child, SIGKILL);
            outcome.timedOut = true;
        }
        // The cast drops fractions: 5.7 ms left counts as 5, and the added 1 lets poll wait past
        // the deadline instead of waking just short of it. After the kill there is no deadline
        // left to wait for.
        const int ready = ::poll(pipes.data(), pipes.size(),
                                 outcome.timedOut ? -1 : static_cast<int>(left.count()) + 1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("poll failed");
        }
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            // Any event leads to a read, including a hang-up without data, where read returns 0
            // and the pipe is closed.
            if (pipes[i].fd < 0 || pipes[i].revents == 0)
                continue;
            const ssize_t got = ::read(pipes[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(pipes[i].fd);
                pipes[i].fd = -1;
                --open;
            }
        }
    }
}

std::string JoinedArguments(const std::vector<std::string>& arguments)
{
    std::string joined;
    for (const std::string& argument : arguments)
        joined += (joined.empty() ? "" : " ") + argument;
    return joined;
}

} // namespace

ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options)
{
    std::vector<std::string> argumentStrings = {program};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(argumentStrings);
    std::vector<std::string> environmentStrings = ChildEnvironment(options);
    std::vector<char*> envp = Pointers(environmentStrings);

    int outPipe[2] = {-1, -1};
    int errPipe[2];
    const bool captureOut = options.standardOutput.empty();
    if ((captureOut && ::pipe2(outPipe, O_CLOEXEC) != 0) || ::pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot create pipes");

    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("cannot start " + program);
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        const int out = captureOut ? outPipe[1]
                                   : ::open(options.standardOutput.c_str(),
                                            O_WRONLY | (options.appendOutput ? O_APPEND : O_TRUNC));
        if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(errPipe[1], STDERR_FILENO) < 0)
            ::_exit(127);
        if (options.fileSizeLimit >= 0) {
            // The signal a write past the limit sends is left as it is: the program itself
            // must see to it that it fails with an error rather than dies.
            const rlimit limit = {static_cast<rlim_t>(options.fileSizeLimit),
                                  static_cast<rlim_t>(options.fileSizeLimit)};
            ::signal(SIGXFSZ, SIG_DFL);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.addressSpaceLimit >= 0) {
            const rlimit limit = {static_cast<rlim_t>(options.addressSpaceLimit),
                                  static_cast<rlim_t>(options.addressSpaceLimit)};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (!options.workingFolder.empty() && ::chdir(options.workingFolder.c_str()) != 0)
            ::_exit(127);
        if (options.user >= 0) {
            const gid_t group = static_cast<gid_t>(options.user);
            if (::setgroups(1, &group) != 0 || ::setgid(group) != 0 ||
                ::setuid(static_cast<uid_t>(options.user)) != 0)
                ::_exit(127);
        }
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    ProcessOutcome outcome;
    if (captureOut)
        ::close(outPipe[1]);
    ::close(errPipe[1]);
    Drain(outPipe[0], errPipe[0], child, options.timeLimitSeconds, outcome);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (outcome.timedOut)
        ADD_FAILURE() << program << " still ran after " << options.timeLimitSeconds
                      << " s and was killed; arguments: " << JoinedArguments(arguments);
    return outcome;
}
