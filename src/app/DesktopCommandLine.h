#pragma once

#include <optional>

// The desktop program takes no operands; --help and --version are answered on standard
// output before any window system is asked for, so that they work without a display.
// Returns the exit status when one of them was given; nothing when the program is to start.
// Any other argument is left to Qt, which takes its own (-platform NAME and the like).
std::optional<int> AnswerCommandLine(int argc, const char* const argv[]);
