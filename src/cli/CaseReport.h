#pragma once

#include "CommandLine.h"

#include "analysis/CaseAnalysis.h"
#include "report/ReportText.h"

#include <string_view>

// One requested case as the tool reports it, once its scores have passed: analysed with the
// battery's norms, and its report as the results viewer holds it after one Compute, with
// the reliability and profile analyses after it when the request asks for them. The
// built-in WAIS-III (IsWais3) takes its fixed norms and its own report; another battery's
// base rates are computed first unless they are kept.
struct CaseReport {
    AnalysisResult result;
    PlainReportText report;
};

CaseReport ReportCase(const ReportRequest& request, const Battery& battery,
                      const CaseInput& input, std::string_view decimalMark);
