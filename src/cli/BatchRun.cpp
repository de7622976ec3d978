#include "BatchRun.h"

#include "ExitStatus.h"
#include "FileClash.h"
#include "ToolOutput.h"

#include "batch/BatchAnalysis.h"
#include "files/RereadableInput.h"
#include "report/DecimalMark.h"
#include "report/NumberFormat.h"

#include <optional>

namespace {

// Line 0 stands for the file as a whole.
std::string Where(const std::string& path, int line)
{
    return line > 0 ? path + ", line " + FormatInteger(line, 1) : path;
}

ByteSource SourceOf(RereadableInput& input)
{
    return [&input](char* buffer, std::size_t size) { return input.read(buffer, size); };
}

// Reads the whole file once before anything is written: for its structure, and for
// whether it is UTF-8 throughout. A file that is not is read as Windows-1252.
TextEncoding CheckBatchFile(RereadableInput& input, const std::string& path)
{
    BatchCaseReader cases(SourceOf(input), TextEncoding::Utf8);
    while (cases.next()) {
    }
    input.rewind();
    const std::optional<int> line = cases.firstNonUtf8Line();
    if (!line)
        return TextEncoding::Utf8;
    TellProblem(Where(path, *line), "not UTF-8; the file is read as Windows-1252");
    return TextEncoding::Windows1252;
}

} // namespace

int RunBatch(const ReportRequest& request)
{
    const std::string& path = *request.batchPath;
    std::vector<NamedFile> files = {{"--batch", path, false}, {"--csv", request.csvPath, true}};
    if (request.reportsPath)
        files.push_back({"--reports", request.reportsPath, true});
    if (const std::optional<FileClash> clash = FindFileClash(files)) {
        TellProblem(clash->where, clash->message + "; nothing was written");
        return RejectedInputStatus;
    }

    BatchTally tally;
    try {
        RereadableInput input(path);
        const TextEncoding encoding = CheckBatchFile(input, path);

        ToolOutputFile table(request.csvPath);
        std::optional<ToolOutputFile> reports;
        BatchWriter writeReports;
        if (request.reportsPath) {
            reports.emplace(request.reportsPath);
            writeReports = [&](std::string_view bytes) { reports->write(bytes); };
        }
        BatchCaseReader cases(SourceOf(input), encoding);
        tally = AnalyseBatch(
            cases, {request.criterion, request.basis}, RegionalDecimalMark(),
            [&](std::string_view bytes) { table.write(bytes); }, writeReports);
        table.prepare();
        if (reports)
            reports->prepare();
        table.commit();
        if (reports)
            reports->commit();
    } catch (const OutputFailure& failure) {
        return ReportIoFailure(failure.name(), failure);
    } catch (const IoError& error) {
        return ReportUnreadableInput(path, error);
    } catch (const CsvFileError& error) {
        TellProblem(Where(path, error.line()), error.what());
        return RejectedInputStatus;
    }

    if (tally.failed == 0)
        return SuccessStatus;
    TellProblem(path, FormatInteger(tally.failed, 1) + " of " + FormatInteger(tally.cases, 1) +
                          " cases failed their checks; their error column tells why");
    return FailedCasesStatus;
}
