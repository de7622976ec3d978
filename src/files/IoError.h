#pragma once

#include <stdexcept>
#include <string>
#include <sys/types.h>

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

    explicit IoError(int code, std::string detail = {});

    int code() const { return m_code; }

    // What the message leaves out, as a clause to follow it: the file concerned and why it
    // failed, where the message alone would not tell the user; often empty.
    const std::string& detail() const { return m_detail; }

    // The file the operation was given, once the file's reader or writer has named it.
    const std::string& file() const { return m_file; }
    void nameFile(const std::string& path)
    {
        if (m_file.empty())
            m_file = path;
    }

    // "File not found", "Disk full", ...; "I/O error N" for a code without a message.
    static std::string MessageFor(int code);

    // The error for an operating-system error number (errno).
    static IoError FromErrno(int osError);

private:
    int m_code;
    std::string m_detail;
    std::string m_file;
};

// What is not a regular file (a folder, a pipe, a device) where only a file will do. The
// user is told "File access denied", as for a file that may not be read.
class NotARegularFile : public IoError {
public:
    // `mode` is what lies there, as lstat or fstat gives it.
    explicit NotARegularFile(mode_t mode) : IoError(FileAccessDenied, WhatItIs(mode)) {}

private:
    static std::string WhatItIs(mode_t mode);
};

// A folder where a file is to be written.
class FolderNotFile : public IoError {
public:
    FolderNotFile() : IoError(FileAccessDenied, "it is a folder, not a file") {}
};

// A symbolic link that may have been planted by another user in a folder everyone may
// write (see MayFollowLink in LinkResolution.h): "File access denied", as the system
// itself says when it protects such a link.
class RefusedLink : public IoError {
public:
    explicit RefusedLink(const std::string& link)
        : IoError(FileAccessDenied, "the link " + link +
                                        " lies in a folder that all users may write and "
                                        "belongs to another user, so it is not followed")
    {
    }
};
