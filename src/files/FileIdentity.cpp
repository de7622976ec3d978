#include "FileIdentity.h"

#include "IoError.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many as the system itself follows before it gives up.
constexpr int MaxLinksFollowed = 40;

std::optional<std::string> LinkTarget(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return std::nullopt;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0)
        return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

std::optional<FileIdentity> IdentityOfFile(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, {}};
}

} // namespace

std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
        const std::optional<std::string> target = LinkTarget(current);
        if (!target)
            return current;
        // A relative link is read from the folder that holds it.
        current = target->front() == '/' ? *target : FolderAndName(current).first + "/" + *target;
    }
    throw IoError::FromErrno(ELOOP);
}

std::pair<std::string, std::string> FolderAndName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::optional<FileIdentity> IdentityOfPath(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return IdentityOfFile(info);
    const auto [folder, name] = FolderAndName(FollowLinks(path));
    if (::stat(folder.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, name};
}

std::optional<FileIdentity> IdentityOfDescriptor(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return IdentityOfFile(info);
}
