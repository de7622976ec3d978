#include "BatchRun.h"
#include "ChartRun.h"
#include "CommandLine.h"
#include "ReportRun.h"

int main(int argc, char* argv[])
{
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    const ReportRequest& request = commandLine.request;
    if (request.batchPath)
        return RunBatch(request);
    if (request.chartPath || request.pdfPath)
        return RunChart(request);
    return RunReport(request);
}
