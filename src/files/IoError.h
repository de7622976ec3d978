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

    // An operating-system error without a message of its own is shown as "I/O error N"
    // with N this much above its error number, clear of every code above and of those
    // FromErrno gives for a held file (32) and a failed device (29), so that no error
    // number can pass for one of them.
    static constexpr int OsErrorBase = 1000;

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
