#pragma once

#include "CommandLine.h"

// Serves a request that names a battery file: reads and checks the battery, then its base
// rates, one report, the chart or a batch. The built-in WAIS-III (IsWais3) takes the
// WAIS-III's own way, so that its output is the same as without the file. A battery file
// that cannot be read or is no battery is told on standard error, and nothing is written.
// Returns the exit status.
int RunBattery(const ReportRequest& request);
