#pragma once

#include "files/IoError.h"

#include <string>
#include <string_view>
#include <vector>

// Writes to standard output; raises IoError when it cannot.
void WriteStandardOutput(std::string_view text);

// Tells a problem with a file on standard error: "brelvox-report: WHERE: MESSAGE".
void TellProblem(std::string_view where, std::string_view message);

// Tells the I/O failure and returns IoFailureStatus.
int ReportIoFailure(std::string_view where, const IoError& error);
