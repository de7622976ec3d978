#pragma once

#include <string>

// Where the worksheet keeps the last scores: DataFileName beside the program when the user
// may write the program's folder, else in the user's own state folder (see
// entry/StateFileLocation.h). Decided once, when the program starts.
std::string StateFilePath();
