/*
 * Gives a descriptor that can be read from its start again and again. The constructor opens the
 * path with its links followed, keeps a regular file as it is, and copies a FIFO into a scratch
 * file that then takes its place, so that read and rewind need not know which it was. The size and
 * times noted last are what unchangedSinceOpened compares with.
 */
#include "RereadableInput.h"

#include "IoError.h"
#include "LinkResolution.h"
#include "TemporaryFileCleanup.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Where the system keeps temporary files for this user.
std::string TemporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

FileDescriptor CreateScratchFile()
{
    IgnoreFileSizeSignal();
    const std::string folder = TemporaryFolder();
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Where files cannot be unnamed from the start, the name goes at once.
        std::string name = folder + "/brelvox-XXXXXX";
        // A signal that ended the process between creation and unlink would leave the name behind.
        // mkostemp writes the real name over the X's, so unlink removes the file just made.
        const EndingSignalsHeld held;
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0)
            ::unlink(name.c_str());
    }
    if (fd < 0)
        ThrowLastError();
    return FileDescriptor(fd);
}

RereadableInput::Version VersionOf(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        ThrowLastError();
    return {info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

} // namespace

RereadableInput::RereadableInput(const std::string& path)
    : m_file(OpenFollowedPath(FollowLinks(path), O_RDONLY | O_NOCTTY | O_CLOEXEC))
{
    struct stat info {};
    if (::fstat(m_file.get(), &info) != 0)
        ThrowLastError();
    if (S_ISREG(info.st_mode)) {
        m_opened = VersionOf(m_file.get());
        return;
    }
    if (!S_ISFIFO(info.st_mode))
        throw NotARegularFile(info.st_mode);

    FileDescriptor copy = CreateScratchFile();
    std::vector<char> buffer(64 * 1024);
    while (const std::size_t got = ReadFully(m_file.get(), buffer.data(), buffer.size()))
        WriteAll(copy.get(), std::string_view(buffer.data(), got));
    m_file = std::move(copy);
    // Noted only after the last write, since copying changes the scratch file's size and time. The
    // offset is then at the end: without rewind the first read would give 0 bytes.
    m_opened = VersionOf(m_file.get());
    rewind();
}

bool RereadableInput::unchangedSinceOpened() const
{
    return VersionOf(m_file.get()) == m_opened;
}

std::size_t RereadableInput::read(char* buffer, std::size_t size)
{
    return ReadFully(m_file.get(), buffer, size);
}

void RereadableInput::rewind()
{
    if (::lseek(m_file.get(), 0, SEEK_SET) != 0)
        ThrowLastError();
}
