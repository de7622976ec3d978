#pragma once

#include "CommandLine.h"
#include "ExitStatus.h"

// Checks the scores as the worksheet's Compute does, composes the report and prints it or
// writes it to the output file. Problems are told on standard error; returns the exit
// status. A rejected score writes nothing.
int RunReport(const ReportRequest& request);
