#include "BatchAnalysis.h"

#include "BatchResultsTable.h"
#include "CsvWriting.h"

#include "report/ProgramTitle.h"
#include "report/ResultsReport.h"
#include "report/SavedReport.h"

BatchTally AnalyseBatch(BatchCaseReader& cases, const BatchDefaults& defaults,
                        std::string_view decimalMark, const BatchWriter& table,
                        const BatchWriter& reports)
{
    std::string record;
    AppendCsvRecord(record, ResultColumnNames(cases.extraNames()));
    table(record);

    // Text taken out still counts as held, so that each report after the first is set off
    // by the separator block.
    PlainReportText reportText;
    BatchTally tally;
    while (const std::optional<BatchCase> batchCase = cases.next()) {
        const CheckedCase checked = CheckBatchCase(*batchCase, defaults);
        record.clear();
        AppendCsvRecord(record, ResultFields(*batchCase, checked));
        table(record);
        ++tally.cases;
        if (!checked.passed()) {
            ++tally.failed;
        } else if (reports) {
            AppendReport(reportText, ProgramTitle, checked.input, checked.result, decimalMark);
            reports(SavedReportBytes(reportText.takeText()));
        }
    }
    return tally;
}
