/*
 * Makes names for temporary files, recognises them again, and clears out those that no process
 * uses any more. The clean-up depends on a lock: a writer holds a shared one on its file through
 * MarkTemporaryInUse, and RemoveLeftoverTemporaries deletes only a file on which it gets an
 * exclusive one. The age limit covers the moment between a file's creation and its marking.
 */
#include "TemporaryNames.h"

#include "FileDescriptor.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Prefix[] = ".bvx";
constexpr std::size_t RandomLength = 6;
constexpr char Symbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A run creates its temporary file, marks it and writes to it within this time; one left
// unchanged for longer and marked by no process is a leftover.
constexpr std::time_t SettledSeconds = 10;

bool IsSymbol(char c)
{
    // strchr also finds the string's terminating zero, so without the first test a null character
    // would count as a symbol.
    return c != '\0' && std::strchr(Symbols, c) != nullptr;
}

} // namespace

std::string TemporaryName()
{
    static unsigned long long fallback = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned char random[RandomLength] = {};
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != sizeof random) {
        // When the system has no random bytes ready, one step of a linear congruential generator
        // supplies them from bits 16 to 63: the sixth byte is shifted by 8 * 5 + 16 = 56. The
        // lowest bits, which repeat soonest, stay unused.
        fallback = fallback * 6364136223846793005ULL + 1442695040888963407ULL;
        for (unsigned char& r : random)
            r = static_cast<unsigned char>(fallback >> (8 * (&r - random) + 16));
    }
    std::string name = Prefix;
    // The terminating zero is not counted, which leaves 62 symbols: a byte of 200 gives 200 % 62 =
    // 14, the letter o.
    for (const unsigned char r : random)
        name += Symbols[r % (sizeof Symbols - 1)];
    return name;
}

bool IsTemporaryName(const std::string& name)
{
    const std::size_t prefix = sizeof Prefix - 1;
    if (name.size() != prefix + RandomLength || name.compare(0, prefix, Prefix) != 0)
        return false;
    for (std::size_t i = prefix; i < name.size(); ++i)
        if (!IsSymbol(name[i]))
            return false;
    return true;
}

void MarkTemporaryInUse(int fd)
{
    (void)::flock(fd, LOCK_SH | LOCK_NB);
}

void RemoveLeftoverTemporaries(int folder)
{
    // Opened anew because a descriptor opened with O_PATH cannot be listed.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);
    // Once fdopendir succeeds, closedir closes the descriptor too; only after a failure must it be
    // closed here.
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (!IsTemporaryName(name) ||
            ::fstatat(listing, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            now - info.st_mtime < SettledSeconds)
            continue;
        // O_NONBLOCK and O_NOFOLLOW: whatever took the name since is neither waited for nor
        // followed.
        const FileDescriptor file(
            ::openat(listing, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        // The exclusive lock is refused while any process holds the shared one, and LOCK_NB makes
        // that an immediate no instead of a wait.
        if (file.isOpen() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(listing, name.c_str(), 0);
    }
    ::closedir(entries);
}
