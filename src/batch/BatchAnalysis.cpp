#include "BatchAnalysis.h"

#include "BatchResultsTable.h"
#include "CsvWriting.h"

#include "report/BatteryReport.h"
#include "report/ExtendedReport.h"
#include "report/ProgramTitle.h"
#include "report/SavedReport.h"

BatchTally AnalyseBatch(BatchCaseReader& cases, const BatchDefaults& defaults,
                        std::string_view decimalMark, const BatchWriter& table,
                        const BatchWriter& reports, const Battery& battery,
                        const BatteryNorms& norms, bool extended)
{
    std::string record;
    AppendCsvRecord(record, ResultColumnNames(cases.extraNames(), battery, extended));
    const std::optional<ExtendedAnalyser> analyser =
        extended ? std::optional<ExtendedAnalyser>(battery) : std::nullopt;
    table(record);

    // Text taken out still counts as held, so that each report after the first is set off
    // by the separator block.
    PlainReportText reportText;
    BatchTally tally;
    while (const std::optional<BatchCase> batchCase = cases.next()) {
        const CheckedCase checked = CheckBatchCase(*batchCase, defaults, battery, norms);
        record.clear();
        AppendCsvRecord(record, ResultFields(*batchCase, checked, battery, norms,
                                             analyser ? &*analyser : nullptr));
        table(record);
        ++tally.cases;
        if (!checked.passed()) {
            ++tally.failed;
        } else if (reports) {
            AppendBatteryReport(reportText, BatteryProgramTitle(battery), battery, norms,
                                checked.input, checked.result, decimalMark);
            if (analyser)
                AppendExtendedReport(reportText, battery, checked.input.basis,
                                     checked.result.scores,
                                     analyser->analyse(checked.result.scores), decimalMark);
            reports(SavedReportBytes(reportText.takeText()));
        }
    }
    return tally;
}
