// A batch file is read twice: once to check it, once to analyse it. Another program that
// rewrites it in between must not get unchecked rows or bytes into the results.
#include "ReportTool.h"

#include "batch/BatchAnalysis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Far more cases than the tool reads ahead of what it has written, whatever the number of
// cores: each takes more memory than a BatchCase, of which BatchBytesAhead holds this many.
constexpr int CaseCount = 8000 + static_cast<int>(BatchBytesAhead / sizeof(BatchCase));
// Each case line is as long as this one, so that a change can keep the file's size.
const std::string LastCase = "c07999,100,100,100,100\r\n";

std::string BatchFile()
{
    std::string text = "id,VC,PO,WM,PS\r\n";
    char line[32];
    for (int i = 0; i < CaseCount; ++i) {
        std::snprintf(line, sizeof line, "c%05d,100,100,100,100\r\n", i);
        text += line;
    }
    return text;
}

// Overwrites the end of the file in place with `bytes`, or adds them when `append`; with
// `keepTime` the modification time is put back, as a careful program could.
void Change(const std::string& path, const std::string& bytes, bool append, bool keepTime)
{
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        if (append)
            file.seekp(0, std::ios::end);
        else
            file.seekp(-static_cast<std::streamoff>(bytes.size()), std::ios::end);
        file << bytes;
    }
    if (keepTime) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
}

// The table goes to a pipe that is not read until the file has been changed: the tool
// waits there, in the middle of its second reading, while the change is made.
TEST(BatchReread, AFileChangedBetweenTheTwoReadingsEndsTheRunAndReplacesNoFile)
{
    const struct {
        const char* rule;
        std::string bytes;
        bool append;
        bool keepTime;
    } rows[] = {
        {"cases added", "extra,110,95,100,80\r\n", true, false},
        {"the same size with a byte that is not UTF-8, the time put back",
         "\xe9" + LastCase.substr(1), false, true},
        {"the same size with the last case split in two, the time put back",
         "x,9,9,9,9\r\ny,9,9,99,99\r\n", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        ScratchFolder folder;
        const std::string cases = folder.file("cases.csv");
        const std::string table = folder.file("table");
        const std::string reports = folder.file("reports.txt");
        WriteBytes(cases, BatchFile());
        WriteBytes(reports, "earlier reports\r\n");
        ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
        const int reader = ::open(table.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);

        // Each write the tool makes to the pipe wakes the wait below, which looks then.
        const int writes = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(writes, 0);
        ASSERT_GE(::inotify_add_watch(writes, table.c_str(), IN_MODIFY), 0);

        ProcessOutcome run;
        std::thread tool([&] {
            run = RunReportTool({"--batch", cases, "--csv", table, "--reports", reports});
        });
        // A pipe holds 64 KiB; what the tool writes fills it to within a few bytes.
        constexpr int NearlyFull = 60000;
        int waiting = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (::ioctl(reader, FIONREAD, &waiting) == 0 && waiting < NearlyFull) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            pollfd written{writes, POLLIN, 0};
            char events[4096];
            if (left <= 0 || ::poll(&written, 1, static_cast<int>(left)) <= 0 ||
                ::read(writes, events, sizeof events) <= 0)
                break;
        }
        ::close(writes);
        EXPECT_GE(waiting, NearlyFull) << "the tool did not fill the pipe";
        Change(cases, row.bytes, row.append, row.keepTime);
        ::fcntl(reader, F_SETFL, 0);
        char buffer[65536];
        while (::read(reader, buffer, sizeof buffer) > 0) {
        }
        tool.join();
        ::close(reader);

        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "brelvox-report: " + cases +
                               ": changed while it was read; no file was replaced\n");
        EXPECT_EQ(ReadBytes(reports), "earlier reports\r\n");
        EXPECT_EQ(folder.fileNames(),
                  (std::vector<std::string>{"cases.csv", "reports.txt", "table"}));
    }
}

} // namespace
