#pragma once

#include "CommandLine.h"

// Checks the scores as the worksheet's Compute does, analyses the case and writes its
// profile chart to the chart file, replacing it atomically, in the format its extension
// names. Problems are told on standard error; returns the exit status. A rejected score
// writes nothing.
int RunChart(const ReportRequest& request);
