#include "StateFileLocation.h"

#include "StateFile.h"

#include "files/IoError.h"
#include "files/PrivateFolder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsAbsolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

void CreateFolder(const std::string& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw IoError::FromErrno(errno);
}

// Whether this process may create and replace files in `folder`, answered for its
// effective user and groups, its capabilities, the folder's access control list and a
// read-only file system, as the write itself would be.
bool FolderIsWritable(const std::string& folder)
{
    // AT_EACCESS asks for the effective user and capabilities, which the write will use;
    // a plain access() would answer for the real user and, for root, with all of root's
    // permitted capabilities.
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool IsSameFolder(const std::string& first, const std::string& second)
{
    struct stat a {};
    struct stat b {};
    return !first.empty() && !second.empty() && ::stat(first.c_str(), &a) == 0 &&
           ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

std::string HomeFolder(const char* homeVariable)
{
    if (IsAbsolute(homeVariable))
        return homeVariable;
    const passwd* account = ::getpwuid(::geteuid());
    return account != nullptr && IsAbsolute(account->pw_dir) ? account->pw_dir : "";
}

std::string UserStateFolder(const char* xdgStateHome, const char* home)
{
    if (IsAbsolute(xdgStateHome))
        return WithoutTrailingSlashes(xdgStateHome) + "/brelvox";
    if (IsAbsolute(home))
        return WithoutTrailingSlashes(home) + "/.local/state/brelvox";
    return {};
}

StateFileChoice StateFileLocation(const std::string& programFolder,
                                  const std::string& installedFolder,
                                  const std::string& userStateFolder)
{
    const std::string name = std::string("/") + DataFileName;
    if (!IsSameFolder(programFolder, installedFolder) && FolderIsWritable(programFolder))
        return {programFolder + name, std::nullopt};
    if (userStateFolder.empty())
        return {};
    if (!IsUsersOwnFolder(userStateFolder))
        return {std::nullopt, userStateFolder};
    return {userStateFolder + name, std::nullopt};
}

void CheckStateFileFolder(const std::string& stateFilePath, const std::string& programFolder)
{
    const std::size_t nameStart = stateFilePath.rfind('/');
    const std::string folder =
        nameStart == std::string::npos ? "." : stateFilePath.substr(0, std::max<std::size_t>(nameStart, 1));
    if (folder == programFolder || IsUsersOwnFolder(folder))
        return;
    throw IoError(IoError::FileAccessDenied,
                  "the folder " + folder +
                      " belongs to another user or may be changed by other users");
}

void CreateStateFileFolder(const std::string& stateFilePath)
{
    const std::size_t nameStart = stateFilePath.rfind('/');
    if (nameStart == std::string::npos || nameStart == 0)
        return;
    const std::string folder = stateFilePath.substr(0, nameStart);
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        CreateFolder(folder.substr(0, end));
        if (end == std::string::npos)
            break;
    }
}
