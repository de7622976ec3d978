/*
 * Loads the battery file a request names and passes the request to the run that serves it.
 * RunBattery turns a reading failure into an exit status before anything else happens.
 * RunWithBattery then tests for base rates, a batch, and a chart or case file, in that order, and
 * falls back to the plain report.
 */
#include "BatteryRun.h"

#include "BaseRatesRun.h"
#include "BatchRun.h"
#include "ChartRun.h"
#include "ExitStatus.h"
#include "ReportRun.h"
#include "ToolOutput.h"

#include "battery/BatteryFile.h"
#include "files/IoError.h"

#include <algorithm>

namespace {

std::string Abbreviations(const Battery& battery)
{
    std::string text;
    for (const BatteryIndex& index : battery.indices)
        text += (text.empty() ? "" : " ") + index.abbreviation;
    return text;
}

int RunWithBattery(const ReportRequest& request, const Battery& battery)
{
    // Base rates need no scores, so this comes before the scores are counted.
    if (request.baseRates)
        return RunBaseRates(battery);
    const int given = static_cast<int>(request.batteryScoreTexts.size());
    // A batch takes its scores from its own file, so only a single case is counted: three scores
    // for a battery of five Indices end here.
    if (!request.batchPath && given != battery.indexCount()) {
        TellProblem(*request.batteryPath,
                    battery.name + " has " + std::to_string(battery.indexCount()) +
                        " Indices: give one score for each (" + Abbreviations(battery) + "), not " +
                        std::to_string(given));
        return UsageErrorStatus;
    }
    // A copy, since the request is const and its scores may have to go into other fields.
    ReportRequest served = request;
    // The built-in WAIS-III reads its scores from the four fields of its own command line.
    if (IsWais3(battery))
        std::copy(request.batteryScoreTexts.begin(), request.batteryScoreTexts.end(),
                  served.scoreTexts.begin());
    if (served.batchPath)
        return RunBatteryBatch(served, battery);
    if (served.chartPath || served.pdfPath)
        return RunChart(served, battery);
    return RunReport(served, battery);
}

} // namespace

int RunBattery(const ReportRequest& request)
{
    const std::string& path = *request.batteryPath;
    Battery battery;
    try {
        battery = ReadBatteryFile(path);
    } catch (const BatteryFileError& error) {
        TellProblem(path, error.what());
        return RejectedInputStatus;
    } catch (const IoError& error) {
        return ReportUnreadableInput(path, error);
    }
    return RunWithBattery(request, battery);
}
