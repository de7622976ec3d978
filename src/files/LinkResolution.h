#pragma once

#include "FileDescriptor.h"

#include <optional>
#include <string>
#include <sys/types.h>

// As many symbolic links as the system itself follows before it gives up.
inline constexpr int MaxLinksFollowed = 40;

// Whether a process of the user `follower` may follow a symbolic link owned by `linkOwner`
// that lies in a folder owned by `folderOwner` with the mode `folderMode`. In a sticky
// folder that everyone may write (/tmp, /var/tmp, /dev/shm) any user can plant a link under
// a name that another user's program is about to write or read, so such a link is followed
// only when it is the follower's own or the folder owner's, as the system's own protection
// for such folders has it. The program applies the rule itself, also where that protection
// is switched off, and also for root.
bool MayFollowLink(uid_t linkOwner, uid_t folderOwner, mode_t folderMode, uid_t follower);

// Raises RefusedLink when MayFollowLink refuses the symbolic link `link` to the process's
// effective user, and IoError when the link or its folder cannot be examined.
void RefuseLinkPlantedByOthers(const std::string& link);

// Where the symbolic link `link` leads, a relative target read from the folder that holds
// the link; nothing when `link` is no link or cannot be read.
std::optional<std::string> LinkDestination(const std::string& link);

// Where a path leads once its symbolic links are followed.
struct FollowedPath {
    std::string path;
    // The path ends at a link left in place on purpose, which opening it must follow: one
    // to a pipe, a device or a socket, or to a file that has no path.
    bool endsAtLink = false;
};

// The path that a write to `path` reaches: every symbolic link on the way followed, also
// the last one when what it points to does not exist yet. A link that leads to a pipe, a
// device or a socket (/dev/stdout, a shell's process substitution), or to a file that has
// no path (one removed while open, one made in memory), is where the path ends, to be
// opened as it is. Raises IoError for a loop of links, and RefusedLink for a link
// that MayFollowLink refuses, before anything is opened.
FollowedPath FollowLinks(const std::string& path);

// Opens the path FollowLinks reached with the open flags `flags`, following no link at its
// end unless it ends at one on purpose: a file that was no link when the path was walked
// and has been swapped for one since is refused (NotARegularFile), not followed. Raises
// IoError when the open fails.
FileDescriptor OpenFollowedPath(const FollowedPath& reached, int flags);
