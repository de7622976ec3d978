#include "BatchRun.h"

#include "BatchCaseCheck.h"
#include "BatchResultsTable.h"
#include "BatchTable.h"
#include "CsvRecords.h"
#include "CsvWriting.h"
#include "DecimalMark.h"
#include "ExitStatus.h"
#include "NumberFormat.h"
#include "ProgramTitle.h"
#include "ResultsReport.h"
#include "SavedReportText.h"
#include "TextFile.h"
#include "ToolOutput.h"

#include <optional>

namespace {

// A report with its separator block takes about 2,800 bytes.
constexpr std::size_t ReportBytesEstimate = 3000;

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
    SavedReportText reports;
    if (request.reportsPath)
        reports.reserve(table->cases.size() * ReportBytesEstimate);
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
            ReplaceFileAtomically(target, reports.bytes());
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
