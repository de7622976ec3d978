#include "BatchRun.h"
#include "BatteryRun.h"
#include "ChartRun.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "ReportRun.h"

#include "files/FileDescriptor.h"

#include <cstdio>
#include <new>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

int Run(int argc, char* argv[])
{
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    const ReportRequest& request = commandLine.request;
    if (request.batteryPath)
        return RunBattery(request);
    if (request.batchPath)
        return RunBatch(request);
    if (request.chartPath || request.pdfPath)
        return RunChart(request);
    return RunReport(request);
}

} // namespace

int main(int argc, char* argv[])
{
    // Standard output and error redirected to files are written past a size limit too.
    IgnoreFileSizeSignal();
#ifdef __GLIBC__
    // What a thread frees in pieces of a MiB or more goes back to the system at once, instead
    // of each worker of a batch keeping the room of the longest records it analysed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // By now every temporary file is gone with the objects that held it. The message
        // is written without allocating.
        std::fputs("brelvox-report: not enough memory; the run stopped and replaced no file\n",
                   stderr);
        return IoFailureStatus;
    }
}
