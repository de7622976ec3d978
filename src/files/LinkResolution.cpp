#include "LinkResolution.h"

#include "FileDescriptor.h"
#include "FileIdentity.h"
#include "IoError.h"

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool IsPipeOrDevice(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode);
}

// What a link holds, as it is written.
std::optional<std::string> LinkText(const std::string& link)
{
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length <= 0)
        return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// The names a path passes through, without the empty ones and ".".
std::deque<std::string> NamesOf(const std::string& path)
{
    std::deque<std::string> names;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string name = path.substr(start, end - start);
        if (!name.empty() && name != ".")
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

// A path walked name by name, with no symbolic link among the names reached, so that ".."
// leaves the folder a link led to, as the system's own walk does.
class Walk {
public:
    explicit Walk(bool absolute) : m_absolute(absolute) {}

    void restartAtRoot()
    {
        m_absolute = true;
        m_reached.clear();
    }
    void enter(std::string name) { m_reached.push_back(std::move(name)); }
    void leave()
    {
        if (!m_reached.empty() && m_reached.back() != "..")
            m_reached.pop_back();
        else if (!m_absolute)
            m_reached.emplace_back("..");
    }
    std::string path() const
    {
        std::string joined;
        for (const std::string& name : m_reached)
            joined += (joined.empty() && !m_absolute ? "" : "/") + name;
        if (joined.empty())
            return m_absolute ? "/" : ".";
        return joined;
    }
    std::string pathWith(const std::string& name) const
    {
        const std::string folder = path();
        return folder == "/" ? "/" + name : folder == "." ? name : folder + "/" + name;
    }

private:
    bool m_absolute;
    std::vector<std::string> m_reached;
};

} // namespace

bool MayFollowLink(uid_t linkOwner, uid_t folderOwner, mode_t folderMode, uid_t follower)
{
    const mode_t stickyAndOpenToAll = S_ISVTX | S_IWOTH;
    return (folderMode & stickyAndOpenToAll) != stickyAndOpenToAll || linkOwner == follower ||
           linkOwner == folderOwner;
}

void RefuseLinkPlantedByOthers(const std::string& link)
{
    struct stat linkInfo {};
    struct stat folderInfo {};
    if (::lstat(link.c_str(), &linkInfo) != 0 ||
        ::stat(FolderAndName(link).first.c_str(), &folderInfo) != 0)
        ThrowLastError();
    if (!MayFollowLink(linkInfo.st_uid, folderInfo.st_uid, folderInfo.st_mode, ::geteuid()))
        throw RefusedLink(link);
}

std::optional<std::string> LinkDestination(const std::string& link)
{
    struct stat info {};
    if (::lstat(link.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return std::nullopt;
    const std::optional<std::string> target = LinkText(link);
    if (!target)
        return std::nullopt;
    return target->front() == '/' ? *target : FolderAndName(link).first + "/" + *target;
}

FollowedPath FollowLinks(const std::string& path)
{
    Walk walk(!path.empty() && path.front() == '/');
    std::deque<std::string> ahead = NamesOf(path);
    int followed = 0;
    bool keptLink = false;
    while (!ahead.empty()) {
        std::string name = std::move(ahead.front());
        ahead.pop_front();
        if (name == "..") {
            walk.leave();
            continue;
        }
        const std::string reached = walk.pathWith(name);
        struct stat info {};
        const bool found = ::lstat(reached.c_str(), &info) == 0;
        if (!found || !S_ISLNK(info.st_mode)) {
            walk.enter(std::move(name));
            // What does not exist yet has no links below it: the rest is taken as it is.
            if (!found)
                break;
            continue;
        }
        RefuseLinkPlantedByOthers(reached);
        // The system's own links to open pipes and devices (/proc/self/fd/1) lead to no
        // path: such a link is opened as it is.
        const bool leadsToFile = ::stat(reached.c_str(), &info) == 0;
        if (leadsToFile && IsPipeOrDevice(info.st_mode)) {
            walk.enter(std::move(name));
            keptLink = true;
            break;
        }
        if (++followed > MaxLinksFollowed)
            throw IoError::FromErrno(ELOOP);
        const std::optional<std::string> target = LinkText(reached);
        if (!target)
            ThrowLastError();
        // So do its links to open files that have no name ("/memfd:notes (deleted)"): the
        // link leads to a file that its text names nowhere.
        struct stat named {};
        const std::string textual = target->front() == '/' ? *target : walk.pathWith(*target);
        if (leadsToFile && ::lstat(textual.c_str(), &named) != 0) {
            walk.enter(std::move(name));
            keptLink = true;
            break;
        }
        if (target->front() == '/')
            walk.restartAtRoot();
        std::deque<std::string> names = NamesOf(*target);
        ahead.insert(ahead.begin(), names.begin(), names.end());
    }
    for (std::string& name : ahead)
        walk.enter(std::move(name));
    return {walk.path(), keptLink && ahead.empty()};
}

FileDescriptor OpenFollowedPath(const FollowedPath& reached, int flags)
{
    const int noFollow = reached.endsAtLink ? 0 : O_NOFOLLOW;
    FileDescriptor file(::open(reached.path.c_str(), flags | noFollow));
    if (file.isOpen())
        return file;
    const int openError = errno;
    // A link refused is what lies there, not a loop of links on the way to it.
    struct stat info {};
    if (openError == ELOOP && noFollow != 0 && ::lstat(reached.path.c_str(), &info) == 0 &&
        S_ISLNK(info.st_mode))
        throw NotARegularFile(info.st_mode);
    errno = openError;
    ThrowLastError();
}
