#include "CommandLine.h"
#include "ReportRun.h"

int main(int argc, char* argv[])
{
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    return RunReport(commandLine.request);
}
