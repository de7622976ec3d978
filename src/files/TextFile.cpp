#include "TextFile.h"

#include "FileDescriptor.h"
#include "IoError.h"
#include "LinkResolution.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool AnythingAt(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

void DeleteFileIfPresent(const std::string& path)
{
    // stat follows links: a link to a file is itself removed, while one that leads nowhere counts
    // as absent and stays.
    if (FileExists(path))
        ::unlink(path.c_str());
}

namespace {

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit,
                                         LinkAtPath link)
{
    // Where a link at the path would be replaced, not followed, the path is opened as it is
    // and a link there refused.
    const FollowedPath reached =
        link == LinkAtPath::Replaced ? FollowedPath{path, false} : FollowLinks(path);
    // O_NONBLOCK: opening a pipe that nobody writes to would otherwise wait for ever.
    FileDescriptor file = OpenFollowedPath(reached, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        ThrowLastError();
    if (!S_ISREG(info.st_mode))
        throw NotARegularFile(info.st_mode);
    std::string content(limit + 1, '\0');
    content.resize(ReadFully(file.get(), content.data(), content.size()));
    file.close();
    if (content.size() > limit)
        return std::nullopt;
    return content;
}

} // namespace

std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t limit,
                                                LinkAtPath link)
{
    try {
        return ReadSmallFile(path, limit, link);
    } catch (IoError& error) {
        error.nameFile(path);
        throw;
    }
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes, NewFileAccess newFile,
                           LinkAtPath link)
{
    FileReplacement replacement(path, newFile, link);
    replacement.write(bytes);
    replacement.commit();
}
