/*
 * Turns the page's texts and numbers into a CaseInput, and analyses it against the battery in use
 * for the report or the chart. Each call fetches the battery anew, so a case's scores must be read
 * under the battery they were typed for.
 */
#include "CaseInUse.h"

#include "BatteryInUse.h"
#include "CrossingTexts.h"

#include "entry/BatteryScoreEntry.h"
#include "report/BatteryReport.h"

CaseInput CaseInUse(const char* scoreTexts, int criterion, int basis)
{
    CaseInput input;
    // The check runs again just to get the parsed scores; its message and failed field are dropped
    // here, so the caller must have checked first.
    input.scores = ValidateBatteryScoreFields(BatteryInUse(), SplitJoinedTexts(scoreTexts)).scores;
    input.criterion = AbnormalityCriterion(criterion);
    input.basis = static_cast<DeviationBasis>(basis);
    return input;
}

void AppendCaseReport(ReportText& report, const CaseInput& input, std::string_view decimalMark)
{
    const Battery& battery = BatteryInUse();
    const BatteryNorms& norms = NormsInUse();
    AppendBatteryReport(report, BatteryProgramTitle(battery), battery, norms, input,
                        AnalyseCase(battery, norms, input), decimalMark);
}

ProfileChartContent CaseChart(const CaseInput& input, std::string_view decimalMark)
{
    const Battery& battery = BatteryInUse();
    return ComposeBatteryProfileChart(battery, input, AnalyseCase(battery, NormsInUse(), input),
                                      decimalMark);
}
