#pragma once

#include <optional>
#include <string>

// Where the worksheet keeps the last scores between runs. A copy of the program whose
// folder the user may write (a portable copy, a build) keeps its state file beside the
// executable; an installed program keeps it in the user's own state folder, also when
// root, who may write where programs live, runs it.

// The user's home: `homeVariable` ($HOME) when it is an absolute path, else the home
// folder of the process's account; empty when neither is one.
std::string HomeFolder(const char* homeVariable);

// The user's state folder for the program under the XDG base-directory rules:
// `xdgStateHome`/brelvox when that is an absolute path, else `home`/.local/state/brelvox.
// Empty when neither is an absolute path. A null argument stands for an unset variable.
std::string UserStateFolder(const char* xdgStateHome, const char* home);

// Where the state file lies, if anywhere.
struct StateFileChoice {
    // None: the scores are not kept between runs, and nothing is read or written.
    std::optional<std::string> path;
    // The user's state folder, when it was passed over for belonging to another user or
    // being open to others (see files/PrivateFolder.h); the user is to be told.
    std::optional<std::string> refusedFolder;
};

// Beside the program when the process may write `programFolder` and the program is not
// the installed one (`programFolder` is `installedFolder`, the folder the programs are
// installed into); else in `userStateFolder` when that is the user's own; else nowhere.
StateFileChoice StateFileLocation(const std::string& programFolder,
                                  const std::string& installedFolder,
                                  const std::string& userStateFolder);

// Creates the state file's folder, and any missing folder above it, for the user alone
// (mode 0700), as the XDG rules ask; an existing folder is left as it is. Raises IoError
// when a folder cannot be created.
void CreateStateFileFolder(const std::string& stateFilePath);

// Raises IoError ("File access denied", the folder named in its detail) unless the state
// file's folder is `programFolder`, where a copy of the program keeps it, or still the
// user's own (files/PrivateFolder.h). Another user may have created the user's state
// folder, open to all, between the start and its first use: it is checked before every
// read and after it is created for every write.
void CheckStateFileFolder(const std::string& stateFilePath, const std::string& programFolder);
