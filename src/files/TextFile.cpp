#include "TextFile.h"

#include "FileDescriptor.h"
#include "IoError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t limit)
{
    // O_NONBLOCK: opening a pipe that nobody writes to would otherwise wait for ever.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen())
        ThrowLastError();
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        ThrowLastError();
    if (!S_ISREG(info.st_mode))
        throw NotARegularFile();
    std::string content(limit + 1, '\0');
    content.resize(ReadFully(file.get(), content.data(), content.size()));
    file.close();
    if (content.size() > limit)
        return std::nullopt;
    return content;
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes, NewFileAccess newFile)
{
    FileReplacement replacement(path, newFile);
    replacement.write(bytes);
    replacement.commit();
}
