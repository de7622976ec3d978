#include "files/TemporaryFileCleanup.h"

#include "FilesFixture.h"

#include "support/ChildProcess.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using TemporaryFileCleanupTest = FilesTest;

// A run that is interrupted, terminated, hung up on or whose reader went away takes its
// temporary files with it, and still ends by the signal, as its parent expects; a signal
// the program was told to ignore stays ignored.
TEST_F(TemporaryFileCleanupTest, SignalThatEndsTheProcessRemovesTheRegisteredFiles)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGALRM}) {
        SCOPED_TRACE(strsignal(signal));
        const ChildEnd end = RunInChild([&] {
            const int folder = ::open(m_scratch.path().c_str(), O_PATH | O_DIRECTORY);
            for (const char* name : {".bvxfirst", ".bvxsecond"}) {
                ::close(::openat(folder, name, O_WRONLY | O_CREAT, 0600));
                RemoveTemporaryFileOnSignal(folder, name);
            }
            ::close(::openat(folder, ".bvxforgotten", O_WRONLY | O_CREAT, 0600));
            ForgetTemporaryFile(RemoveTemporaryFileOnSignal(folder, ".bvxforgotten"));
            ::raise(signal);
            return 0;
        });
        EXPECT_EQ(end.signal, signal);
        EXPECT_EQ(fileNames(), std::vector<std::string>{".bvxforgotten"});
        fs::remove(path(".bvxforgotten"));
    }

    const ChildEnd ignored = RunInChild([&] {
        ::signal(SIGHUP, SIG_IGN);
        const int folder = ::open(m_scratch.path().c_str(), O_PATH | O_DIRECTORY);
        ::close(::openat(folder, ".bvxkept", O_WRONLY | O_CREAT, 0600));
        RemoveTemporaryFileOnSignal(folder, ".bvxkept");
        ::raise(SIGHUP);
        return 0;
    });
    EXPECT_EQ(ignored.exitStatus, 0);
    EXPECT_EQ(fileNames(), std::vector<std::string>{".bvxkept"});
}

} // namespace
