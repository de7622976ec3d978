#pragma once

#include "analysis/CaseAnalysis.h"
#include "report/ReportText.h"

#include <vector>

// Requests spread over what a clinician enters: whole and one-decimal scores across the
// valid ranges, every criterion, both bases, a short note. The same every run.
const std::vector<CaseInput>& BenchCases();

// The arguments at which the analysis of BenchCases evaluates NormalCdf, in its order.
const std::vector<double>& NormalCdfArgumentsOfBenchCases();

// One Compute's work after validation: the analysis and its report appended to `report`.
void AppendRequest(LineList& report, const CaseInput& input);
