#include "FileReplacement.h"

#include "FileIdentity.h"
#include "IoError.h"
#include "LinkResolution.h"
#include "TemporaryFileCleanup.h"
#include "TemporaryNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
constexpr int NamingAttempts = 100;

mode_t UserDefaultMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// An unnamed file is given its name through /proc, which a container may lack.
bool CanNameUnnamedFiles()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

// Creates a new file of such a short name for its owner alone, registered for removal by
// a signal that ends the process, and gives its name; -1 with errno set on failure.
int CreateNamedTemporary(int folder, std::string& createdName, int& registration)
{
    for (int attempt = 0; attempt < NamingAttempts; ++attempt) {
        const std::string name = TemporaryName();
        const EndingSignalsHeld held;
        const int fd =
            ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            createdName = name;
            registration = RemoveTemporaryFileOnSignal(folder, name.c_str());
        }
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Those the process may set; the others (a security label it may not change, a file
// system without them) are left as the new file has them.
void CopyExtendedAttributes(const std::string& from, int to)
{
    const ssize_t size = ::llistxattr(from.c_str(), nullptr, 0);
    if (size <= 0)
        return;
    std::string names(static_cast<std::size_t>(size), '\0');
    const ssize_t listed = ::llistxattr(from.c_str(), names.data(), names.size());
    if (listed <= 0)
        return;
    names.resize(static_cast<std::size_t>(listed));
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char* name = names.c_str() + at;
        const ssize_t length = ::lgetxattr(from.c_str(), name, nullptr, 0);
        if (length < 0)
            continue;
        std::string value(static_cast<std::size_t>(length), '\0');
        const ssize_t got = ::lgetxattr(from.c_str(), name, value.data(), value.size());
        if (got >= 0)
            (void)::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0);
    }
}

// The folder may not be written to: no new file can be created in it.
bool IsRefusal(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

bool SyncFailed(int fd)
{
    // Devices and some file systems have nothing to sync.
    return ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS;
}

} // namespace

FileReplacement::FileReplacement(const std::string& path, NewFileAccess newFile, LinkAtPath link)
    : m_newFile(newFile)
{
    try {
        open(path, link);
    } catch (IoError& error) {
        error.nameFile(path);
        throw;
    }
}

void FileReplacement::open(const std::string& path, LinkAtPath link)
{
    IgnoreFileSizeSignal();
    m_targetPath = link == LinkAtPath::Followed ? FollowLinks(path).path : path;
    // From here on no link at the target's place is followed, but for one that leads to a
    // pipe or a device, which FollowLinks leaves in place: any other was either replaced
    // or refused above, or planted since.
    struct stat existing {};
    struct stat linked {};
    bool exists = ::lstat(m_targetPath.c_str(), &existing) == 0;
    const bool toPipeOrDevice = exists && S_ISLNK(existing.st_mode) &&
                                link == LinkAtPath::Followed &&
                                ::stat(m_targetPath.c_str(), &linked) == 0 &&
                                !S_ISREG(linked.st_mode) && !S_ISDIR(linked.st_mode);
    if (toPipeOrDevice) {
        RefuseLinkPlantedByOthers(m_targetPath);
        existing = linked;
    }
    exists = exists && !S_ISLNK(existing.st_mode);
    if (exists && S_ISDIR(existing.st_mode))
        throw FolderNotFile();
    if (exists && !S_ISREG(existing.st_mode)) {
        // O_NONBLOCK: a pipe that nobody reads is a failure, not a wait.
        m_kind = Kind::Device;
        m_file = FileDescriptor(::open(m_targetPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY |
                                                                 (toPipeOrDevice ? 0 : O_NOFOLLOW) |
                                                                 O_CLOEXEC));
        if (!m_file.isOpen())
            ThrowLastError();
        ::fcntl(m_file.get(), F_SETFL, ::fcntl(m_file.get(), F_GETFL) & ~O_NONBLOCK);
        return;
    }
    // A file its owner made read-only stays as it is.
    if (exists && ::faccessat(AT_FDCWD, m_targetPath.c_str(), W_OK, AT_EACCESS) != 0)
        ThrowLastError();

    const auto [folder, name] = FolderAndName(m_targetPath);
    m_targetName = name;
    // O_PATH: a folder that may be written to need not be readable.
    m_folder = FileDescriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!m_folder.isOpen()) {
        // A missing folder is a bad file name, not a missing file.
        if (errno == ENOENT)
            throw IoError(IoError::InvalidFilename);
        ThrowLastError();
    }
    RemoveLeftoverTemporaries(m_folder.get());

    int fd = -1;
    int error = EOPNOTSUPP;
    if (CanNameUnnamedFiles()) {
        fd = ::openat(m_folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        error = errno;
    }
    if (fd < 0 && !IsRefusal(error)) {
        m_kind = Kind::Named;
        fd = CreateNamedTemporary(m_folder.get(), m_temporaryName, m_cleanupRegistration);
        error = errno;
    }
    if (fd < 0 && exists && IsRefusal(error)) {
        m_kind = Kind::InPlace;
        fd = ::open(m_targetPath.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        error = errno;
    }
    if (fd < 0)
        throw IoError::FromErrno(error);
    m_file = FileDescriptor(fd);
    if (m_kind != Kind::InPlace)
        MarkTemporaryInUse(fd);
}

// A signal between the removal and the end of the registration would remove a name that is
// gone already, which does no harm.
FileReplacement::~FileReplacement()
{
    if (!m_committed && !m_temporaryName.empty() && m_folder.isOpen())
        ::unlinkat(m_folder.get(), m_temporaryName.c_str(), 0);
    ForgetTemporaryFile(m_cleanupRegistration);
}

void FileReplacement::write(std::string_view bytes)
{
    if (m_buffer.size() + bytes.size() > BufferSize) {
        flush();
        if (bytes.size() >= BufferSize) {
            writeToFile(bytes);
            return;
        }
    }
    m_buffer.append(bytes);
}

void FileReplacement::prepare()
{
    if (m_prepared)
        return;
    flush();
    switch (m_kind) {
    case Kind::Device:
        break;
    case Kind::InPlace:
        if (!m_writtenToFile && ::ftruncate(m_file.get(), 0) != 0)
            ThrowLastError();
        if (SyncFailed(m_file.get()))
            ThrowLastError();
        break;
    case Kind::Unnamed:
    case Kind::Named:
        if (SyncFailed(m_file.get()))
            ThrowLastError();
        keepWhatTheOwnerChose();
        break;
    }
    m_prepared = true;
}

void FileReplacement::commit()
{
    prepare();
    if (m_kind == Kind::Unnamed)
        giveName();
    // The temporary file stays marked in use under its name, once the descriptor that wrote
    // it is closed, until it has the target's.
    FileDescriptor inUse;
    if (!m_temporaryName.empty()) {
        inUse = FileDescriptor(::openat(m_folder.get(), m_temporaryName.c_str(),
                                        O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        if (inUse.isOpen())
            MarkTemporaryInUse(inUse.get());
    }
    m_file.close();
    if (m_kind == Kind::InPlace || m_kind == Kind::Device)
        return;
    if (::renameat(m_folder.get(), m_temporaryName.c_str(), m_folder.get(), m_targetName.c_str()) !=
        0)
        ThrowLastError();
    m_committed = true;
    ForgetTemporaryFile(std::exchange(m_cleanupRegistration, -1));
    syncFolder();
}

// The rename itself must survive a power cut too. A folder that may not be read cannot be
// opened to sync it; the file system then syncs it in its own time.
void FileReplacement::syncFolder()
{
    FileDescriptor folder(::openat(m_folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen() && SyncFailed(folder.get()))
        ThrowLastError();
}

void FileReplacement::flush()
{
    if (m_buffer.empty())
        return;
    writeToFile(m_buffer);
    m_buffer.clear();
}

void FileReplacement::writeToFile(std::string_view bytes)
{
    // In place, the earlier content goes only once new content is on its way.
    if (m_kind == Kind::InPlace && !m_writtenToFile && ::ftruncate(m_file.get(), 0) != 0)
        ThrowLastError();
    m_writtenToFile = true;
    WriteAll(m_file.get(), bytes);
}

void FileReplacement::keepWhatTheOwnerChose()
{
    struct stat target {};
    mode_t mode = m_newFile == NewFileAccess::OwnerOnly ? 0600 : UserDefaultMode();
    if (::fstatat(m_folder.get(), m_targetName.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(target.st_mode)) {
        // Owner and group as they were; failing that (another user's file), the group.
        if (::fchown(m_file.get(), target.st_uid, target.st_gid) != 0)
            (void)::fchown(m_file.get(), static_cast<uid_t>(-1), target.st_gid);
        CopyExtendedAttributes(m_targetPath, m_file.get());
        mode = target.st_mode & 07777;
    }
    // Last, as a change of owner clears the set-id bits.
    if (::fchmod(m_file.get(), mode) != 0)
        ThrowLastError();
}

void FileReplacement::giveName()
{
    const std::string self = "/proc/self/fd/" + std::to_string(m_file.get());
    for (int attempt = 0; attempt < NamingAttempts; ++attempt) {
        const std::string name = TemporaryName();
        const EndingSignalsHeld held;
        if (::linkat(AT_FDCWD, self.c_str(), m_folder.get(), name.c_str(), AT_SYMLINK_FOLLOW) ==
            0) {
            m_temporaryName = name;
            m_cleanupRegistration = RemoveTemporaryFileOnSignal(m_folder.get(), name.c_str());
            return;
        }
        if (errno != EEXIST)
            ThrowLastError();
    }
    ThrowLastError();
}
