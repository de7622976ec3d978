// The profile chart of a WAIS-III case for the web page.

#include "PageCase.h"
#include "PageChart.h"

#include "chart/ProfileChartContent.h"

#include <emscripten.h>

extern "C" {

// The chart of the case whose report brelvoxReport writes for the same scores, criterion,
// basis and decimal mark; the scores must have passed the check.
EMSCRIPTEN_KEEPALIVE const char* brelvoxChartSvg(const char* vc, const char* po, const char* wm,
                                                 const char* ps, int criterion, int basis,
                                                 const char* decimalMark)
{
    const CaseInput input = PageCase(vc, po, wm, ps, criterion, basis);
    return PageChartSvg(
        ComposeProfileChart(input, AnalyseCase(Wais3Battery(), Wais3Norms(), input), decimalMark));
}

} // extern "C"
