/*
 * Flattens the three base-rate tables into one CSV text, built whole in memory before the output
 * is opened, and turns a failed write into an exit status.
 */
#include "BaseRatesRun.h"

#include "ExitStatus.h"
#include "ToolOutput.h"

#include "batch/CsvWriting.h"
#include "battery/MatrixNorms.h"
#include "report/NumberFormat.h"

int RunBaseRates(const Battery& battery)
{
    const BatteryNorms& norms = CachedBatteryNorms(battery);
    std::string csv;
    AppendCsvRecord(csv, {"kind", "criterion", "count", "percent"});
    // Each `percents` points to the first of CriterionCount vectors, one per criterion.
    const struct {
        const char* kind;
        const std::vector<double>* percents;
    } tables[] = {{"low", norms.lowPercents},
                  {"deviation", norms.deviationPercents},
                  {"difference", norms.differencePercents}};
    // Criteria go out as indexes from 0 but counts from 1, so percents[0][0] becomes criterion 0,
    // count 1. An empty vector gives no records.
    for (const auto& table : tables)
        for (int c = 0; c < CriterionCount; ++c)
            for (std::size_t count = 1; count <= table.percents[c].size(); ++count)
                AppendCsvRecord(csv, {table.kind, FormatInteger(c, 1),
                                      FormatInteger(static_cast<long long>(count), 1),
                                      FormatFixed(table.percents[c][count - 1], 0, 2, ".")});
    try {
        ToolOutputFile output(std::nullopt);
        output.write(csv);
        output.commit();
    } catch (const OutputFailure& failure) {
        return ReportIoFailure(failure.name(), failure);
    }
    return SuccessStatus;
}
