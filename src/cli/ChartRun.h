#pragma once

#include "CommandLine.h"

#include "analysis/Battery.h"

// Checks the scores as the worksheet's Compute does, analyses the case and writes its
// profile chart to the chart file, in the format its extension names, and the case file's
// PDF of the chart and the report (with the notes file's lines as the user's notes), each
// replacing its file atomically. Problems are told on standard error; returns the exit
// status. A rejected score or an unreadable notes file writes nothing; a file that cannot
// be written stops the run there. The battery is the built-in WAIS-III or the one the
// request's battery file holds.
int RunChart(const ReportRequest& request, const Battery& battery = Wais3Battery());
