/*
 * Thin wrappers over the POSIX descriptor calls that turn a failure into an IoError built from
 * errno, except in the destructor and move assignment, which close silently. An object holding -1
 * holds nothing, and both a move and close() leave that value behind, so one number is never
 * closed twice. The read and write loops carry on after short transfers.
 */
#include "FileDescriptor.h"

#include "IoError.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>
#include <utility>

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void FileDescriptor::close()
{
    // Emptied before the result is known, so after a failure the destructor cannot close a number
    // that has since been reused.
    if (::close(std::exchange(m_fd, -1)) != 0 && errno != EINTR)
        ThrowLastError();
}

void ThrowLastError()
{
    throw IoError::FromErrno(errno);
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        // A short write of 4096 out of 10000 bytes leaves 5904 for the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::size_t ReadFully(int fd, char* buffer, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, size - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}
