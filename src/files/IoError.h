#pragma once

#include <stdexcept>
#include <string>

// A failed file operation, with the code and the message the user is shown.
class IoError : public std::runtime_error {
public:
    enum Code {
        FileNotFound = 2,
        InvalidFilename = 3,
        TooManyOpenFiles = 4,
        FileAccessDenied = 5,
        ReadBeyondEndOfFile = 100,
        DiskFull = 101,
        InvalidNumericInput = 106,
    };

    explicit IoError(int code);

    int code() const { return m_code; }

    // "File not found", "Disk full", ...; "I/O error N" for a code without a message.
    static std::string MessageFor(int code);

    // The error for an operating-system error number (errno).
    static IoError FromErrno(int osError);

private:
    int m_code;
};

// What is not a regular file (a folder, a pipe, a device) where only a file will do. The
// user is told "File access denied", as for a file that may not be read.
class NotARegularFile : public IoError {
public:
    NotARegularFile() : IoError(FileAccessDenied) {}
};
