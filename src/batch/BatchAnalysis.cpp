#include "BatchAnalysis.h"

#include "BatchResultsTable.h"
#include "CsvWriting.h"

#include "parallel/OrderedWork.h"
#include "parallel/ProcessorCores.h"
#include "report/BatteryReport.h"
#include "report/ExtendedReport.h"
#include "report/SavedReport.h"

#include <algorithm>
#include <deque>
#include <exception>

namespace {

// Cases read, analysed and written together: this many, or fewer that take more than
// BlockBytes. A few blocks at a time are in memory, whatever the length of the file and
// however long its records.
constexpr std::size_t BlockCases = 128;
constexpr std::size_t BlockBytes = std::size_t(256) << 10;

// What a case takes in memory: its fields' bytes and the strings that hold them.
std::size_t CaseBytes(const BatchCase& batchCase)
{
    std::size_t bytes = sizeof(BatchCase) + batchCase.id.size();
    for (const std::optional<std::string>* text : {&batchCase.criterionText, &batchCase.basisText})
        bytes += *text ? (*text)->size() : 0;
    for (const std::vector<std::string>* fields : {&batchCase.scoreTexts, &batchCase.extraFields})
        for (const std::string& field : *fields)
            bytes += sizeof(std::string) + field.size();
    return bytes;
}

struct CaseBlock {
    std::vector<BatchCase> cases;
    std::size_t caseBytes = 0;           // what the cases take in memory
    std::string records;                 // each case's record of the table, one after another
    std::vector<std::size_t> recordEnds; // where each case's record ends in `records`
    std::string reports;                 // each passed case's report after the separator block
    std::vector<std::size_t> reportEnds; // where each case's report ends: a failed one is empty
    std::string firstReportAlone;        // the block's first report, without the separator block
    long long failed = 0;
};

struct BatchContext {
    const BatchDefaults& defaults;
    std::string_view decimalMark;
    const Battery& battery;
    const BatteryNorms& norms;
    const ExtendedAnalyser* extended; // the reliability and profile analyses, when asked for
    bool withReports;
};

void AnalyseBlock(CaseBlock& block, const BatchContext& context)
{
    // Every report follows another, unless it is the first of the run: which one is, only
    // the writing knows, so the block's first report is also kept without the separator.
    PlainReportText following(true);
    const std::string title = BatteryProgramTitle(context.battery);
    for (const BatchCase& batchCase : block.cases) {
        const CheckedCase checked =
            CheckBatchCase(batchCase, context.defaults, context.battery, context.norms);
        // Analysed once, for the table and the report alike.
        std::optional<ExtendedResult> analyses;
        if (context.extended && checked.passed())
            analyses = context.extended->analyse(checked.result.scores);
        AppendResultRecord(block.records, batchCase, checked, context.battery, context.norms,
                           context.extended != nullptr, analyses ? &*analyses : nullptr);
        block.recordEnds.push_back(block.records.size());
        if (!checked.passed()) {
            ++block.failed;
        } else if (context.withReports) {
            const auto report = [&](ReportText& text) {
                AppendBatteryReport(text, title, context.battery, context.norms, checked.input,
                                    checked.result, context.decimalMark);
                if (analyses)
                    AppendExtendedReport(text, context.battery, checked.input.basis,
                                         checked.result.scores, *analyses, context.decimalMark);
            };
            if (block.firstReportAlone.empty()) {
                PlainReportText alone;
                report(alone);
                block.firstReportAlone = SavedReportBytes(alone.takeText());
            }
            report(following);
            block.reports += SavedReportBytes(following.takeText());
        }
        block.reportEnds.push_back(block.reports.size());
    }
}

// Writes the blocks in file order, each case's record and then its report.
class BlockWriter {
public:
    BlockWriter(const BatchWriter& table, const BatchWriter& reports)
        : m_table(table), m_reports(reports)
    {
    }

    void write(const CaseBlock& block)
    {
        const std::string_view records = block.records;
        const std::string_view reports = block.reports;
        std::size_t recordStart = 0;
        std::size_t reportStart = 0;
        for (std::size_t i = 0; i < block.cases.size(); ++i) {
            m_table(records.substr(recordStart, block.recordEnds[i] - recordStart));
            recordStart = block.recordEnds[i];
            if (block.reportEnds[i] > reportStart) {
                m_reports(m_anyReport
                              ? reports.substr(reportStart, block.reportEnds[i] - reportStart)
                              : std::string_view(block.firstReportAlone));
                m_anyReport = true;
            }
            reportStart = block.reportEnds[i];
        }
        m_tally.cases += static_cast<long long>(block.cases.size());
        m_tally.failed += block.failed;
    }

    const BatchTally& tally() const { return m_tally; }

private:
    const BatchWriter& m_table;
    const BatchWriter& m_reports;
    bool m_anyReport = false;
    BatchTally m_tally;
};

} // namespace

int BatchWorkers()
{
    return WorkersForAvailableCores();
}

BatchTally AnalyseBatch(BatchCaseReader& cases, const BatchDefaults& defaults,
                        std::string_view decimalMark, const BatchWriter& table,
                        const BatchWriter& reports, const Battery& battery,
                        const BatteryNorms& norms, bool extended, int workers)
{
    std::string header;
    AppendCsvRecord(header, ResultColumnNames(cases.extraNames(), battery, extended));
    table(header);

    const std::optional<ExtendedAnalyser> analyser =
        extended ? std::optional<ExtendedAnalyser>(battery) : std::nullopt;
    const BatchContext context{defaults,  decimalMark, battery,
                               norms,     analyser ? &*analyser : nullptr,
                               bool(reports)};
    BlockWriter writer(table, reports);
    // Declared before the work, so that no worker outlives the block it analyses.
    std::deque<CaseBlock> blocks;
    OrderedWork work(workers);
    // Two blocks a worker keep every core busy while the oldest block is written; the bytes
    // held bound the memory when the records are long, and keep the reading ahead small
    // beside the file however many cores there are.
    const std::size_t blocksAhead = 2 * static_cast<std::size_t>(std::max(workers, 1));
    std::size_t bytesHeld = 0;
    // A fault in the file ends the run after the cases before it are written.
    std::exception_ptr readFailure;
    bool more = true;
    while (more || !blocks.empty()) {
        if (more && (blocks.empty() || (blocks.size() < blocksAhead &&
                                         bytesHeld < BatchBytesAhead))) {
            CaseBlock& block = blocks.emplace_back();
            try {
                while (block.cases.size() < BlockCases && block.caseBytes < BlockBytes) {
                    std::optional<BatchCase> batchCase = cases.next();
                    if (!batchCase) {
                        more = false;
                        break;
                    }
                    block.caseBytes += CaseBytes(*batchCase);
                    block.cases.push_back(std::move(*batchCase));
                }
            } catch (...) {
                readFailure = std::current_exception();
                more = false;
            }
            bytesHeld += block.caseBytes;
            work.add([&block, &context] { AnalyseBlock(block, context); });
            continue;
        }
        work.finishOldest();
        writer.write(blocks.front());
        bytesHeld -= blocks.front().caseBytes;
        blocks.pop_front();
    }
    if (readFailure)
        std::rethrow_exception(readFailure);
    return writer.tally();
}
