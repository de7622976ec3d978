#pragma once

#include "FileDescriptor.h"

#include <string>

// A file that can be read from its start more than once: a regular file as it is, or what
// a pipe delivers (a FIFO, a shell's process substitution, /dev/stdin fed by a pipe),
// first copied to an unnamed temporary file, which goes away with this object. Opening a
// FIFO waits for its writer, as any reader of a FIFO does. Raises IoError, and
// NotARegularFile for what is neither a regular file nor a pipe (a device, a socket).
class RereadableInput {
public:
    explicit RereadableInput(const std::string& path);

    // Up to `size` bytes, fewer only at the end; 0 there.
    std::size_t read(char* buffer, std::size_t size);

    // Back to the first byte.
    void rewind();

    // Whether the file still has the size and modification time it had when it was
    // opened: a file that another program rewrites between two reads would give the
    // second read other bytes than the first. Raises IoError.
    bool unchangedSinceOpened() const;

    struct Version {
        long long size = 0;
        long long modifiedSeconds = 0;
        long nanoseconds = 0;
        bool operator==(const Version& other) const
        {
            return size == other.size && modifiedSeconds == other.modifiedSeconds &&
                   nanoseconds == other.nanoseconds;
        }
    };

private:
    FileDescriptor m_file;
    Version m_opened;
};
