// Start-up of the desktop program against a minimal Qt Widgets program that shows one empty
// window of the same size. Each is started in turn, again and again, on the display that the
// environment names, and ends by itself once its window has been painted
// (BRELVOX_QUIT_AFTER_SHOW=1). Prints the median time from exec until the process has ended,
// the peak resident memory of each, and their ratios.
//
//   startup_bench PROGRAM MINIMAL_PROGRAM [RUNS]

#include "report/NumberFormat.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int WarmUpRuns = 2;
constexpr int DefaultRuns = 15;
constexpr unsigned TimeoutSeconds = 60;
constexpr double StartupRatioTarget = 1.3;
constexpr double MemoryRatioTarget = 1.3;

struct Run {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long peakKiB = 0;
};

struct Program {
    std::string label;
    std::string path;
    std::vector<Run> runs;
};

volatile sig_atomic_t g_child = 0;

// A program that never paints its window would hold the benchmark up for good.
void KillHungChild(int)
{
    if (g_child > 0)
        kill(g_child, SIGKILL);
}

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

Run Launch(const Program& program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::cerr << "startup_bench: cannot fork: " << std::strerror(errno) << '\n';
        std::exit(1);
    }
    if (child == 0) {
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    g_child = child;
    alarm(TimeoutSeconds);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    alarm(0);
    g_child = 0;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "startup_bench: " << program.path << " did not end normally (status " << status
                  << "); is a display set?\n";
        std::exit(1);
    }
    Run run;
    run.wallSeconds = std::chrono::duration<double>(end - start).count();
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakKiB = usage.ru_maxrss;
    return run;
}

template <typename Field> double Median(const std::vector<Run>& runs, Field field)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(static_cast<double>(field(run)));
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double WallMs(const Program& p)
{
    return Median(p.runs, [](const Run& r) { return r.wallSeconds; }) * 1e3;
}

double CpuMs(const Program& p)
{
    return Median(p.runs, [](const Run& r) { return r.cpuSeconds; }) * 1e3;
}

double PeakMiB(const Program& p)
{
    return Median(p.runs, [](const Run& r) { return r.peakKiB; }) / 1024;
}

std::string Fixed(double value, int precision)
{
    return FormatFixed(value, 0, precision, ".");
}

std::string Verdict(double ratio, double target)
{
    return "(target at most " + Fixed(target, 1) + ": " + (ratio <= target ? "met" : "MISSED") +
           ")";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: startup_bench PROGRAM MINIMAL_PROGRAM [RUNS]\n";
        return 2;
    }
    int runs = DefaultRuns;
    if (argc == 4) {
        const std::string_view text = argv[3];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), runs);
        if (error != std::errc() || end != text.data() + text.size() || runs < 1) {
            std::cerr << "startup_bench: RUNS must be a positive whole number\n";
            return 2;
        }
    }
    setenv("BRELVOX_QUIT_AFTER_SHOW", "1", 1);
    // A desktop session provides one; without it Qt warns at every start.
    char runtimeFolder[] = "/tmp/brelvox-startup-XXXXXX";
    if (!std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtimeFolder))
        setenv("XDG_RUNTIME_DIR", runtimeFolder, 1);
    std::signal(SIGALRM, KillHungChild);

    Program programs[] = {{"Brelvox", argv[1], {}}, {"minimal Qt program", argv[2], {}}};
    // The first starts fill the system's file and font caches, which every later start finds.
    for (int run = 0; run < WarmUpRuns; ++run)
        for (const Program& program : programs)
            Launch(program);
    // In turn, so that a change in the machine's load falls on both alike.
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs)
            program.runs.push_back(Launch(program));

    std::cout << "Start-up until the window is painted and the program has ended (median of "
              << runs << " runs each, in turn)\n";
    for (const Program& program : programs)
        std::cout << "  " << program.label << ": " << Fixed(WallMs(program), 1) << " ms (CPU "
                  << Fixed(CpuMs(program), 1) << " ms), peak resident memory "
                  << Fixed(PeakMiB(program), 1) << " MiB\n";
    const Program& brelvox = programs[0];
    const Program& minimal = programs[1];
    const double startupRatio = WallMs(brelvox) / WallMs(minimal);
    const double memoryRatio = PeakMiB(brelvox) / PeakMiB(minimal);
    std::cout << "  Ratio to the minimal program: start-up " << Fixed(startupRatio, 2) << " "
              << Verdict(startupRatio, StartupRatioTarget) << ", CPU "
              << Fixed(CpuMs(brelvox) / CpuMs(minimal), 2) << ", peak memory "
              << Fixed(memoryRatio, 2) << " " << Verdict(memoryRatio, MemoryRatioTarget) << "\n";
    rmdir(runtimeFolder);
    return 0;
}
