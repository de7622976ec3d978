#pragma once

#include <string>

// Where the worksheet keeps the last scores between runs. A copy of the program whose
// folder the user may write (a portable copy, a build) keeps its state file beside the
// executable; an installed program, whose folder only the administrator may write, keeps
// it in the user's own state folder.

// The user's state folder for the program under the XDG base-directory rules:
// `xdgStateHome`/brelvox when that is an absolute path, else `home`/.local/state/brelvox.
// Empty when neither is an absolute path. A null argument stands for an unset variable.
std::string UserStateFolder(const char* xdgStateHome, const char* home);

// The state file beside the program when the process may write `programFolder`, else in
// `userStateFolder`; beside the program too when there is no user state folder.
std::string StateFileLocation(const std::string& programFolder, const std::string& userStateFolder);

// Creates the state file's folder, and any missing folder above it, for the user alone
// (mode 0700), as the XDG rules ask; an existing folder is left as it is. Raises IoError
// when a folder cannot be created.
void CreateStateFileFolder(const std::string& stateFilePath);
