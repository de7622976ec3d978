#pragma once

#include "FileDescriptor.h"

#include <string>
#include <string_view>

// Who may read a file that did not exist before it was written. A file that existed keeps
// its own mode, owner, group and extended attributes.
enum class NewFileAccess {
    // As the user's umask says, like any file a user saves where they chose to.
    UserDefault,
    // The owner alone (0600): the file holds a person's scores, and the user never chose
    // where it lies.
    OwnerOnly,
};

// What a symbolic link at the path to be written stands for.
enum class LinkAtPath {
    // The file it points to, which is written, also one that does not exist yet: a link the
    // user made to where they keep their files.
    Followed,
    // Nothing to follow: the new file replaces the link itself, and what it points to is
    // neither read nor written. For a file the program keeps for itself, where a link can
    // only have been planted.
    Replaced,
};

// New content for a file, written piece by piece and put in place by commit() all at
// once, so that no reader ever sees part of it and a failure, or a process killed on the
// way, leaves the earlier file (or its absence) as it was.
//
// The content goes to a temporary file beside the target, open to its owner alone and
// without a name while the system allows that; commit() gives it the target's mode,
// owner, group and extended attributes (those the process may set) and renames it over
// the target, then makes the folder's entry durable. A symbolic link is followed or
// replaced as LinkAtPath says. Two kinds of target cannot be replaced and are
// written to instead: a device or pipe (/dev/null, a terminal), and an existing file
// that may be written in a folder that may not. Then a failure after the first 64 KiB
// leaves the file holding part of the new content.
//
// Every failure raises IoError, with the message the user is shown; a file-size limit
// is "Disk full" (see IgnoreFileSizeSignal). A failure to start names the file.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path,
                             NewFileAccess newFile = NewFileAccess::UserDefault,
                             LinkAtPath link = LinkAtPath::Followed);
    // Without commit(), the temporary file is removed and the target stays as it was. A
    // temporary file that has a name is removed also when a signal ends the process (see
    // TemporaryFileCleanup.h).
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void write(std::string_view bytes);

    // Everything but putting the content under a name: written out and synced, the mode,
    // owner, group and attributes given. Of several replacements that belong together, all
    // are prepared before any is committed, so that a failure, or a process killed while a
    // large output is synced, leaves every target as it was and, where the system has
    // unnamed files, no temporary name in any folder.
    void prepare();

    // Puts the new content in place, preparing it first if that was not done.
    void commit();

private:
    enum class Kind { Unnamed, Named, InPlace, Device };

    void open(const std::string& path, LinkAtPath link);
    void flush();
    void writeToFile(std::string_view bytes);
    void keepWhatTheOwnerChose();
    void giveName();
    void syncFolder();

    Kind m_kind = Kind::Unnamed;
    NewFileAccess m_newFile;
    std::string m_targetPath; // links followed
    std::string m_targetName; // in m_folder
    FileDescriptor m_folder;
    FileDescriptor m_file;
    std::string m_temporaryName; // once the temporary file has one
    std::string m_buffer;
    bool m_writtenToFile = false;
    bool m_prepared = false;
    bool m_committed = false;
    int m_cleanupRegistration = -1;
};
