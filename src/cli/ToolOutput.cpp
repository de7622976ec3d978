#include "ToolOutput.h"

#include "ExitStatus.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

void WriteStandardOutput(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw IoError::FromErrno(errno);
}

void TellProblem(std::string_view where, std::string_view message)
{
    std::cerr << "brelvox-report: " << where << ": " << message << '\n';
}

int ReportIoFailure(std::string_view where, const IoError& error)
{
    TellProblem(where, error.what());
    return IoFailureStatus;
}
