#include "BatchRun.h"
#include "ChartRun.h"
#include "ExitStatus.h"

#include <iostream>

// The tool as built for Node: its batches need the CSV library and its charts the
// painter, neither of which is built for WebAssembly; a battery's reports and base rates
// it offers.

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

int RunChart(const ReportRequest& request, const Battery&)
{
    return Unavailable(request.pdfPath ? "--pdf" : "--chart");
}

int RunBatteryBatch(const ReportRequest& request, const Battery&)
{
    return RunBatch(request);
}
