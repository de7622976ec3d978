#pragma once

#include "entry/StateFileLocation.h"

#include <optional>
#include <string>

// Where the worksheet keeps the last scores, decided once, when the program starts (see
// entry/StateFileLocation.h): DataFileName beside the program when the user may write the
// program's folder and the program is not the installed one, else in the user's own state
// folder; nowhere when there is none that the user alone may change, which the user is
// told once, in a warning box.
std::optional<std::string> StateFilePath();

// The folder of the running executable, without a trailing separator.
std::string ProgramFolder();

// The choice's state file, after the warning for a refused state folder.
std::optional<std::string> StateFileToUse(const StateFileChoice& choice);
