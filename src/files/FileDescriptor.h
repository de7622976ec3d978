#pragma once

#include <string_view>

// An open file descriptor, closed on every way out of the scope that holds it.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    // Raises IoError when the system reports a failure on closing, as some file systems
    // only do then.
    void close();

private:
    int m_fd = -1;
};

// Raises the IoError for the system's last error number.
[[noreturn]] void ThrowLastError();

// Makes a write past a file-size limit fail with "Disk full", like a full disk, where the
// signal it sends would end the program and leave its temporary file behind. Called by
// every writer before it writes, and by each program as it starts, for its standard
// output and error.
void IgnoreFileSizeSignal();

// Writes every byte, retrying after interruptions; raises IoError.
void WriteAll(int fd, std::string_view bytes);

// Reads up to `size` bytes, fewer only at the end; raises IoError.
std::size_t ReadFully(int fd, char* buffer, std::size_t size);
