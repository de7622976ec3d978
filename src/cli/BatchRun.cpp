#include "BatchRun.h"

#include "ExitStatus.h"
#include "ToolOutput.h"

#include "batch/BatchCaseCheck.h"
#include "batch/BatchResultsTable.h"
#include "batch/BatchTable.h"
#include "batch/CsvRecords.h"
#include "batch/CsvWriting.h"
#include "files/TextFile.h"
#include "report/DecimalMark.h"
#include "report/NumberFormat.h"
#include "report/ProgramTitle.h"
#include "report/ResultsReport.h"
#include "report/SavedReport.h"

#include <optional>

namespace {

std::optional<BatchTable> ReadBatchFile(const std::string& path)
{
    try {
        return ReadBatchTable(ParseCsvRecords(ReadWholeFile(path)));
    } catch (const IoError& error) {
        TellProblem(path, error.what());
    } catch (const CsvFileError& error) {
        TellProblem(path + ", line " + FormatInteger(error.line(), 1), error.what());
    }
    return std::nullopt;
}

} // namespace

int RunBatch(const ReportRequest& request)
{
    const std::string& batchPath = *request.batchPath;
    const std::optional<BatchTable> table = ReadBatchFile(batchPath);
    if (!table)
        return RejectedInputStatus;

    const BatchDefaults defaults{request.criterion, request.basis};
    const std::string decimalMark = RegionalDecimalMark();
    std::string csv;
    AppendCsvRecord(csv, ResultColumnNames(table->extraNames));
    PlainReportText reports;
    long long failed = 0;
    for (const BatchCase& batchCase : table->cases) {
        const CheckedCase checked = CheckBatchCase(batchCase, defaults);
        AppendCsvRecord(csv, ResultFields(batchCase, checked));
        if (!checked.passed())
            ++failed;
        else if (request.reportsPath)
            AppendReport(reports, ProgramTitle, checked.input, checked.result, decimalMark);
    }

    std::string target = request.csvPath.value_or("standard output");
    try {
        if (request.csvPath)
            ReplaceFileAtomically(*request.csvPath, csv);
        else
            WriteStandardOutput(csv);
        if (request.reportsPath) {
            target = *request.reportsPath;
            ReplaceFileAtomically(target, SavedReportBytes(reports.text()));
        }
    } catch (const IoError& error) {
        return ReportIoFailure(target, error);
    }

    if (failed == 0)
        return 0;
    TellProblem(batchPath, FormatInteger(failed, 1) + " of " +
                               FormatInteger(static_cast<long long>(table->cases.size()), 1) +
                               " cases failed their checks; their error column tells why");
    return FailedCasesStatus;
}
