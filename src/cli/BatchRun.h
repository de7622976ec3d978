#pragma once

#include "CommandLine.h"

#include "analysis/Battery.h"

// Analyses every case of the batch file and writes the table of results (to standard
// output or the --csv file) and, when asked, every passed case's report, one after the
// other as the results viewer would hold them (CR LF line ends). A case that fails its
// checks is written with its error and has no report; the others go on. A file that
// cannot be read or is not a table of cases writes nothing, and one that another program
// changes between the check and the analysis replaces no file. Problems are told on standard
// error; returns the exit status.
int RunBatch(const ReportRequest& request);

// The same for a battery's cases, whose columns are its abbreviations; its base rates are
// computed first.
int RunBatteryBatch(const ReportRequest& request, const Battery& battery);
