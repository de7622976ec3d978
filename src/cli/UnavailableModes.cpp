#include "BatchRun.h"
#include "BatteryRun.h"
#include "ChartRun.h"
#include "ExitStatus.h"

#include <iostream>

// The tool as built for Node: its batches need the CSV library and its charts the
// painter, neither of which is built for WebAssembly; its batteries are left to the native
// tool, which alone is tested with them.

namespace {

int Unavailable(const char* option)
{
    std::cerr << "brelvox-report: " << option
              << " is not available in the tool built for Node; the native brelvox-report "
                 "offers it\n";
    return RejectedInputStatus;
}

} // namespace

int RunBatch(const ReportRequest&)
{
    return Unavailable("--batch");
}

int RunChart(const ReportRequest& request)
{
    return Unavailable(request.pdfPath ? "--pdf" : "--chart");
}

int RunBattery(const ReportRequest&)
{
    return Unavailable("--battery");
}
