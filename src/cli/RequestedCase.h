#pragma once

#include "CommandLine.h"

#include "analysis/CaseAnalysis.h"

#include <optional>

// The one case the command line asks for, as the worksheet's Compute would take it: its
// scores read and checked as Compute checks them, the chosen criterion and basis, and the
// notes file's lines as the user's notes. Gives nothing, once the reason is told on
// standard error, for a rejected score (one line per line of the warning), for files named
// to be written that are the notes file or each other, and for notes that cannot be read.
// The built-in WAIS-III (IsWais3) takes the request's four score fields with its own
// messages; another battery one score per Index from the request's battery operands, each
// checked against its Index's range.
std::optional<CaseInput> RequestedCase(const ReportRequest& request,
                                       const Battery& battery = Wais3Battery());
