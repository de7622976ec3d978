/*
 * Analyses a file of cases in two readings of the same input. The first checks the structure and
 * settles the encoding before an output is opened; the second computes the table and, where asked
 * for, the reports. The outputs are committed only once the second reading has matched the first,
 * and failures thrown on the way are turned into exit statuses in one place.
 */
#include "BatchRun.h"

#include "ExitStatus.h"
#include "FileClash.h"
#include "RunStep.h"
#include "ToolOutput.h"

#include "batch/BatchAnalysis.h"
#include "battery/MatrixNorms.h"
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
    // The source keeps a reference, so `input` must outlive each reader made from it. Readers of
    // the same input also share its position.
    return [&input](char* buffer, std::size_t size) { return input.read(buffer, size); };
}

// What the first reading of the file found, which the second must find again.
struct BatchFileSurvey {
    TextEncoding encoding = TextEncoding::Utf8;
    std::optional<int> firstNonUtf8Line;
    long long cases = 0;
};

// Reads the whole file once before anything is written: for its structure, and for
// whether it is UTF-8 throughout. A file that is not is read as Windows-1252.
BatchFileSurvey CheckBatchFile(RereadableInput& input, const std::string& path,
                               const Battery& battery, bool extended)
{
    // The first reading is made as UTF-8 whatever the file holds, since that is how a line that is
    // not UTF-8 comes to light.
    BatchCaseReader cases(SourceOf(input), TextEncoding::Utf8, battery, extended);
    BatchFileSurvey survey;
    while (cases.next())
        ++survey.cases;
    // Without this the second reader would start at the end of the file and find no cases.
    input.rewind();
    survey.firstNonUtf8Line = cases.firstNonUtf8Line();
    if (survey.firstNonUtf8Line) {
        TellProblem(Where(path, *survey.firstNonUtf8Line),
                    "not UTF-8; the file is read as Windows-1252");
        survey.encoding = TextEncoding::Windows1252;
    }
    return survey;
}

// Whether the second reading found the file as the first did: another program that
// rewrote it in between would put into the results what was never checked.
bool ReadAlike(const BatchFileSurvey& survey, const BatchCaseReader& cases, const BatchTally& tally,
               const RereadableInput& input)
{
    // For a file read as Windows-1252 this counts on the second reader still noting the first line
    // that is not UTF-8. The count of cases catches, say, 40 cases that have become 39.
    return cases.firstNonUtf8Line() == survey.firstNonUtf8Line && tally.cases == survey.cases &&
           input.unchangedSinceOpened();
}

} // namespace

int RunBatteryBatch(const ReportRequest& request, const Battery& battery)
{
    // The caller must have set batchPath, as it is dereferenced here.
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
        const BatchFileSurvey survey = CheckBatchFile(input, path, battery, request.extended);

        ToolOutputFile table(request.csvPath);
        std::optional<ToolOutputFile> reports;
        // Stays empty when no reports are asked for, and is passed on to AnalyseBatch like that.
        BatchWriter writeReports;
        if (request.reportsPath) {
            reports.emplace(request.reportsPath);
            writeReports = [&](std::string_view bytes) { reports->write(bytes); };
        }
        BatchCaseReader cases(SourceOf(input), survey.encoding, battery, request.extended);
        tally = AnalyseBatch(
            cases, {request.criterion, request.basis}, RegionalDecimalMark(),
            [&](std::string_view bytes) { table.write(bytes); }, writeReports, battery,
            CachedBatteryNorms(battery), request.extended);
        // Must come before the outputs are prepared: returning here leaves them uncommitted.
        if (!ReadAlike(survey, cases, tally, input)) {
            TellProblem(path, "changed while it was read; no file was replaced");
            return RejectedInputStatus;
        }
        // Both outputs are prepared before either is committed, so a failure in preparing the
        // reports cannot leave a new table beside old reports.
        table.prepare();
        if (reports)
            reports->prepare();
        ReachRunStep("batch-outputs-ready");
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

    // Failed cases do not hold back the outputs, which are committed by now; they only change the
    // status and add a message, such as 2 of 40 cases.
    if (tally.failed == 0)
        return SuccessStatus;
    TellProblem(path, FormatInteger(tally.failed, 1) + " of " + FormatInteger(tally.cases, 1) +
                          " cases failed their checks; their error column tells why");
    return FailedCasesStatus;
}

int RunBatch(const ReportRequest& request)
{
    return RunBatteryBatch(request, Wais3Battery());
}
