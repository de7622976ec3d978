// Peak memory and time of `brelvox-report --batch` as the file of cases grows: 10,000 and
// 1,000,000 cases, the table alone and with every report, each run as a process of its own
// whose peak resident memory the system reports when it ends (wait4's ru_maxrss). Then one
// field of 50 MB and one of 200 MB against 50 MB of ordinary cases, which shows that a
// large field is read in time in proportion to its size.
//
//   batch_memory_bench BRELVOX-REPORT [WORK-FOLDER]   the folder defaults to $TMPDIR or /tmp

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double seconds = 0;
    double peakMiB = 0;
};

// Whole and one-decimal scores across the valid ranges, every criterion, both bases: the
// same file on every run.
void WriteCases(const std::string& path, long rows)
{
    std::ofstream file(path, std::ios::binary);
    std::mt19937 random(20240501);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    file << "id,VC,PO,WM,PS,criterion,basis\n";
    for (long i = 1; i <= rows; ++i) {
        const int tenths = between(500, 1500);
        file << 'C' << i << ',' << between(50, 150) << ',' << between(50, 150) << ',' << tenths / 10
             << '.' << tenths % 10 << ',' << between(54, 150) << ',' << between(0, 6) << ','
             << (between(0, 1) != 0 ? "mean" : "pairwise") << '\n';
    }
}

// One case whose note is a single field of `bytes` bytes.
void WriteLargeField(const std::string& path, long bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << "id,VC,PO,WM,PS,note\nP1,110,95,100,80,";
    const std::string block(1 << 20, 'n');
    for (long written = 0; written < bytes; written += static_cast<long>(block.size()))
        file.write(block.data(), static_cast<std::streamsize>(std::min<long>(
                                     bytes - written, static_cast<long>(block.size()))));
    file << '\n';
}

long FileSize(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

Run Measure(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout); // or the child would write what this process holds a second time
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // 1: some cases failed their checks, which costs no less than passing them.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::cerr << "batch_memory_bench: " << arguments[0] << " failed (status " << status
                  << ")\n";
        std::exit(1);
    }
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void Report(const std::string& label, const Run& run, const std::string& note)
{
    std::printf("%-52s %9.2f s %9.1f MiB  %s\n", label.c_str(), run.seconds, run.peakMiB,
                note.c_str());
}

std::string MiB(long bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1 << 20));
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::cerr << "usage: batch_memory_bench BRELVOX-REPORT [WORK-FOLDER]\n";
        return 2;
    }
    const std::string tool = argv[1];
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = argc > 2 ? argv[2] : (tmp != nullptr ? tmp : "/tmp");
    folder += "/brelvox-batch-memory-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        std::cerr << "batch_memory_bench: cannot make a folder: " << std::strerror(errno) << '\n';
        return 1;
    }
    const std::string cases = folder + "/cases.csv";
    const std::string results = folder + "/results.csv";
    const std::string reports = folder + "/reports.txt";

    std::printf("%-52s %11s %13s\n", "brelvox-report --batch", "time", "peak memory");
    for (const long rows : {10000L, 1000000L}) {
        WriteCases(cases, rows);
        const std::string count = std::to_string(rows) + " cases (" + MiB(FileSize(cases)) + ")";
        const Run table = Measure({tool, "--batch", cases, "--csv", results});
        Report(count + ", table", table, "table " + MiB(FileSize(results)));
        const Run both = Measure({tool, "--batch", cases, "--csv", results, "--reports", reports});
        Report(count + ", table and reports", both, "reports " + MiB(FileSize(reports)));
        std::remove(reports.c_str());
    }

    WriteCases(cases, 1590000);
    const std::string ordinary = "50 MiB of ordinary cases (" + MiB(FileSize(cases)) + ")";
    Report(ordinary, Measure({tool, "--batch", cases, "--csv", results}), "");
    for (const long bytes : {50L << 20, 200L << 20}) {
        WriteLargeField(cases, bytes);
        Report("one case with a field of " + MiB(bytes),
               Measure({tool, "--batch", cases, "--csv", results}), "");
    }

    std::remove(cases.c_str());
    std::remove(results.c_str());
    ::rmdir(folder.c_str());
    return 0;
}
