// The report and the chart of a case with the reliability and profile analyses, which only
// the battery module holds: the page asks it for them, a WAIS-III case as any other, when
// the user has switched those analyses on, so that the core stays without them.

#include "BatteryInUse.h"
#include "CaseInUse.h"
#include "CrossingTexts.h"
#include "PageChart.h"

#include "entry/NotesFile.h"
#include "report/ExtendedReport.h"
#include "report/ReportText.h"

#include <emscripten.h>

extern "C" {

// brelvoxReport's report, followed by the analyses.
EMSCRIPTEN_KEEPALIVE const char* brelvoxExtendedReport(const char* scoreTexts, int criterion,
                                                       int basis, const char* notes,
                                                       const char* decimalMark,
                                                       int followsEarlierText)
{
    CaseInput input = CaseInUse(scoreTexts, criterion, basis);
    input.notes = SplitNotesLines(notes);
    PlainReportText report(followsEarlierText != 0);
    AppendCaseReport(report, input, decimalMark);
    AppendExtendedReport(report, BatteryInUse(), input.basis, input.scores, decimalMark);
    return ReturnText(report.text());
}

// brelvoxChartSvg's chart, each Index's 95% confidence interval standing as a bar.
EMSCRIPTEN_KEEPALIVE const char* brelvoxExtendedChartSvg(const char* scoreTexts, int criterion,
                                                         int basis, const char* decimalMark)
{
    const CaseInput input = CaseInUse(scoreTexts, criterion, basis);
    ProfileChartContent chart = CaseChart(input, decimalMark);
    AddConfidenceBars(chart, BatteryInUse(), input.scores);
    return PageChartSvg(chart);
}

} // extern "C"
