#include "IoError.h"

#include <cerrno>
#include <utility>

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
        return "I/O error " + std::to_string(code);
    }
}

IoError IoError::FromErrno(int osError)
{
    switch (osError) {
    case ENOENT:
        return IoError(FileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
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
        return IoError(OsErrorBase + osError);
    }
}
