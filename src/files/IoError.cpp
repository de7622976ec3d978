/*
 * Turns error codes and errno values into the exceptions the user is shown. FromErrno picks a
 * code, and for some causes a detail; the constructor then derives the what() text from the code
 * through MessageFor. The detail is stored apart, so what() alone does not show it.
 */
#include "IoError.h"

#include <cerrno>
#include <sys/stat.h>
#include <utility>

// MessageFor is static, so it can run here before the base class is built.
IoError::IoError(int code, std::string detail)
    : std::runtime_error(MessageFor(code)), m_code(code), m_detail(std::move(detail))
{
}

std::string IoError::MessageFor(int code)
{
    switch (code) {
    case FileNotFound:
        return "File not found";
    case InvalidFilename:
        return "Invalid filename";
    case TooManyOpenFiles:
        return "Too many open files";
    case FileAccessDenied:
        return "File access denied";
    case ReadBeyondEndOfFile:
        return "Read beyond end of file";
    case DiskFull:
        return "Disk full";
    case InvalidNumericInput:
        return "Invalid numeric input";
    default:
        // Codes 29 and 32 end here as well: a held file reads "I/O error 32".
        return "I/O error " + std::to_string(code);
    }
}

std::string NotARegularFile::WhatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder, not a file";
    if (S_ISLNK(mode))
        return "it is a symbolic link, which is not followed here";
    return "it is a pipe or a device, not a regular file";
}

IoError IoError::FromErrno(int osError)
{
    // Where the code's message leaves the cause open, and the cause is the user's to mend.
    switch (osError) {
    case EROFS:
        return IoError(FileAccessDenied, "the file system is read-only");
    case EISDIR:
        // Returned as a plain IoError: code and detail survive, but a handler for FolderNotFile
        // does not catch it.
        return FolderNotFile();
    case ENXIO:
        return IoError(OsErrorBase + osError, "no program reads from the pipe, or the device "
                                              "is not there");
    case EPIPE:
        return IoError(OsErrorBase + osError, "the program that read from the pipe has ended");
    case ENOTDIR:
        return IoError(InvalidFilename, "a part of the path is not a folder");
    default:
        break;
    }
    switch (osError) {
    case ENOENT:
        return IoError(FileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    // FollowLinks raises this one itself for a path with too many links.
    case ELOOP:
    case EINVAL:
        return IoError(InvalidFilename);
    case EMFILE:
    case ENFILE:
        return IoError(TooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return IoError(FileAccessDenied);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return IoError(DiskFull);
    case EBUSY:
    case ETXTBSY:
        return IoError(32); // the file is held by another program
    case EIO:
        return IoError(29); // the device failed to write or read
    default:
        // The offset keeps the ranges apart: ENOMEM, 12 on Linux, becomes "I/O error 1012".
        return IoError(OsErrorBase + osError);
    }
}
