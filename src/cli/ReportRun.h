#pragma once

#include "CommandLine.h"
#include "ExitStatus.h"

#include "analysis/Battery.h"

// Checks the scores as the worksheet's Compute does, composes the report (ReportCase) and
// prints it or writes it to the output file. Problems are told on standard error; returns
// the exit status. A rejected score writes nothing. The battery is the built-in WAIS-III
// or the one the request's battery file holds.
int RunReport(const ReportRequest& request, const Battery& battery = Wais3Battery());
