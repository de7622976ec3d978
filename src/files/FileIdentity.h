#pragma once

#include "LinkResolution.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>

// The folder part ("." when there is none) and the name part of a path.
std::pair<std::string, std::string> FolderAndName(const std::string& path);

// What a path names: the file it leads to, by device and inode; or, for a file yet to be
// created, its folder by device and inode and the name it would get. Two paths with the
// same identity reach the same file, whatever links and spellings lead there.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string newName; // empty for a file that exists

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && newName == other.newName;
    }
};

// Nothing when neither the file nor its folder can be found, and for what is not a regular
// file (a device, a pipe): writing there overwrites no file. Raises IoError for a loop of
// links or a refused link, as FollowLinks does.
std::optional<FileIdentity> IdentityOfPath(const std::string& path);

// The regular file an open descriptor refers to, such as standard output redirected to a
// file; nothing for anything else.
std::optional<FileIdentity> IdentityOfDescriptor(int fd);
