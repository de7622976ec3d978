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

private:
    FileDescriptor m_file;
};
