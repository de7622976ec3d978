#include "TextFile.h"

#include "IoError.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void ThrowLastError()
{
    throw IoError::FromErrno(errno);
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }

    void close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            ThrowLastError();
    }

private:
    int m_fd;
};

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

bool FileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void DeleteFileIfPresent(const std::string& path)
{
    if (FileExists(path))
        ::unlink(path.c_str());
}

std::string ReadWholeFile(const std::string& path)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        ThrowLastError();
    std::string content;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        if (got == 0)
            break;
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
    file.close();
    return content;
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes)
{
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode))
        throw IoError(IoError::FileAccessDenied);
    if (exists && !S_ISREG(target.st_mode)) {
        // A device or pipe cannot be replaced, only written to.
        FileDescriptor device(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
        if (device.get() < 0)
            ThrowLastError();
        WriteAll(device.get(), bytes);
        device.close();
        return;
    }

    // Replace what a link points to, not the link.
    std::string finalPath = path;
    if (exists) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            finalPath = resolved;
            std::free(resolved);
        }
    }

    std::string temporary = finalPath + ".XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) {
        // A missing folder is a bad file name, not a missing file.
        if (errno == ENOENT)
            throw IoError(IoError::InvalidFilename);
        ThrowLastError();
    }
    try {
        // mkstemp creates the file for its owner only; give it the usual permissions.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(file.get(), 0666 & ~mask);
        WriteAll(file.get(), bytes);
        if (::fsync(file.get()) != 0 && errno != EINVAL)
            ThrowLastError();
        file.close();
        if (::rename(temporary.c_str(), finalPath.c_str()) != 0)
            ThrowLastError();
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}
