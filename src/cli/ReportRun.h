#pragma once

#include "CommandLine.h"
#include "ExitStatus.h"

#include "analysis/Battery.h"

// Checks the scores as the worksheet's Compute does, composes the report and prints it or
// writes it to the output file. Problems are told on standard error; returns the exit
// status. A rejected score writes nothing. The reliability and profile analyses, when asked
// for, take the reliabilities of `battery`, a built-in WAIS-III (IsWais3).
int RunReport(const ReportRequest& request, const Battery& battery = Wais3Battery());

// The same for a battery that is not the built-in WAIS-III, its base rates computed first.
int RunBatteryReport(const ReportRequest& request, const Battery& battery);
