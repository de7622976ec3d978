#pragma once

#include "CommandLine.h"

// Exit statuses of a report run besides success.
inline constexpr int IoFailureStatus = 1;
inline constexpr int ScoreRejectedStatus = 2;

// Checks the scores as the worksheet's Compute does, composes the report and prints it or
// writes it to the output file. Problems are told on standard error; returns the exit
// status. A rejected score writes nothing.
int RunReport(const ReportRequest& request);
