#pragma once

#include "ReportText.h"

#include "analysis/DeviationBasis.h"
#include "analysis/ExtendedAnalysis.h"

#include <string_view>
#include <vector>

// Appends, after a case's report, the section of the analyses the user asked for beside
// it: the confidence limits of each Index score, the pairwise differences or the deviations
// from the case's mean (as `basis` says) judged against measurement error, and how unusual
// the whole profile and its shape are; each with one line stating its method. Without
// reliabilities, one line says what the limits and differences need. `scores` are the
// case's, one per Index of the battery.
void AppendExtendedReport(ReportText& report, const Battery& battery, DeviationBasis basis,
                          const std::vector<double>& scores, const ExtendedResult& result,
                          std::string_view decimalMark);

// The same for one case, analysed here.
void AppendExtendedReport(ReportText& report, const Battery& battery, DeviationBasis basis,
                          const std::vector<double>& scores, std::string_view decimalMark);
