/*
 * Turns a path or an open descriptor into an identity that can be compared, using the folder and
 * the coming name when the path's file cannot be found.
 */
#include "FileIdentity.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<FileIdentity> IdentityOfFile(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, {}};
}

} // namespace

std::pair<std::string, std::string> FolderAndName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    // "/notes" gives "/" and "notes": cutting at slash 0 would leave the folder empty.
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::optional<FileIdentity> IdentityOfPath(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return IdentityOfFile(info);
    // Links are followed first, so a dangling link gives the place where its target would be
    // created.
    const auto [folder, name] = FolderAndName(FollowLinks(path).path);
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
