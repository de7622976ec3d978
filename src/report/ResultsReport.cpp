/*
 * Fixes the layout to the built-in WAIS-III one for the case's criterion and leaves the writing to
 * WriteReport.
 */
#include "ResultsReport.h"

#include "ReportWriter.h"
#include "Wais3ReportLayout.h"

void AppendReport(ReportText& report, const std::string& programTitle, const CaseInput& input,
                  const AnalysisResult& result, std::string_view decimalMark)
{
    WriteReport(report, programTitle, Wais3ReportLayout(input.criterion), input, result,
                decimalMark);
}
