#include "PrivateFolder.h"

#include "FileIdentity.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsTrustedOwner(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

bool OthersMayWrite(const struct stat& info)
{
    return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// A folder whose entries no other user can remove, rename or add.
bool IsTrustedFolder(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && IsTrustedOwner(info.st_uid) &&
           (!OthersMayWrite(info) || (info.st_mode & S_ISVTX) != 0);
}

// Whether every folder and link that the absolute `path` passes through, those its links
// lead through included, is trusted. What does not exist yet ends the walk: the program
// creates it.
bool EveryStepIsTrusted(const std::string& path, int& linksFollowed)
{
    struct stat info {};
    if (::lstat("/", &info) != 0 || !IsTrustedFolder(info))
        return false;
    struct stat folderInfo = info; // the folder that holds the next step
    std::string prefix;
    for (std::size_t start = 0; start < path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            prefix += "/" + path.substr(start, end - start);
        start = end + 1;
        if (prefix.empty())
            continue;
        if (::lstat(prefix.c_str(), &info) != 0)
            return errno == ENOENT;
        if (S_ISLNK(info.st_mode)) {
            if (!IsTrustedOwner(info.st_uid) || ++linksFollowed > MaxLinksFollowed ||
                !MayFollowLink(info.st_uid, folderInfo.st_uid, folderInfo.st_mode, ::geteuid()))
                return false;
            const std::optional<std::string> target = LinkDestination(prefix);
            // A link that leads nowhere would have the program create what it names.
            if (!target || !EveryStepIsTrusted(*target, linksFollowed) ||
                ::stat(prefix.c_str(), &info) != 0)
                return false;
        }
        if (!IsTrustedFolder(info))
            return false;
        folderInfo = info;
    }
    return true;
}

} // namespace

bool IsUsersOwnFolder(const std::string& folder)
{
    if (folder.empty() || folder.front() != '/')
        return false;
    int linksFollowed = 0;
    if (!EveryStepIsTrusted(folder, linksFollowed))
        return false;
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return errno == ENOENT;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && !OthersMayWrite(info);
}
