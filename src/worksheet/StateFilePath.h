#pragma once

#include <string>

// The folder of the running executable, without a trailing separator.
std::string ProgramFolder();

// Where the worksheet keeps the last scores: DataFileName in the program's folder.
std::string StateFilePath();
