// Any bytes as a batch file: the CSV reader gives the same records however the bytes
// arrive, every record knows a line of the file, records written as CSV read back the
// same, and the batch table turns every case into one row of the results, in UTF-8.

#include "FuzzCheck.h"

#include "batch/BatchAnalysis.h"
#include "batch/BatchResultsTable.h"
#include "batch/CsvRecords.h"
#include "batch/CsvWriting.h"
#include "batch/TextEncoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The analysis of a case takes a while; a few cases show whatever a file can hold.
constexpr long long CasesAnalysed = 8;

ByteSource SourceOf(std::string_view text, std::size_t piece)
{
    return [text, piece](char* buffer, std::size_t size) mutable {
        const std::size_t taken = std::min({size, piece, text.size()});
        std::copy_n(text.data(), taken, buffer);
        text.remove_prefix(taken);
        return taken;
    };
}

// The records, or the fault's line and message.
struct Reading {
    std::vector<CsvRecord> records;
    std::optional<std::pair<int, std::string>> fault;
};

Reading ReadAll(std::string_view text, std::size_t piece, CsvReader::Separator separator)
{
    Reading reading;
    try {
        CsvReader reader(SourceOf(text, piece), separator);
        while (std::optional<CsvRecord> record = reader.next())
            reading.records.push_back(std::move(*record));
    } catch (const CsvFileError& error) {
        reading.fault = std::make_pair(error.line(), std::string(error.what()));
    }
    return reading;
}

bool SameRecords(const std::vector<CsvRecord>& a, const std::vector<CsvRecord>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const CsvRecord& x, const CsvRecord& y) {
                          return x.line == y.line && x.fields == y.fields;
                      });
}

void CheckReader(std::string_view text, std::size_t piece)
{
    const Reading whole = ReadAll(text, text.size() + 1, CsvReader::Separator::FromHeader);
    const Reading pieces = ReadAll(text, piece, CsvReader::Separator::FromHeader);
    Require(SameRecords(whole.records, pieces.records) && whole.fault == pieces.fault,
            "the records do not depend on how the bytes arrive");

    const int lines = CountLineEnds(text) + 1;
    int previous = 0;
    for (const CsvRecord& record : whole.records) {
        Require(record.line > previous && record.line <= lines,
                "records start on lines of the file, in order");
        previous = record.line;
    }
    if (whole.fault)
        Require(whole.fault->first >= 0 && whole.fault->first <= lines,
                "a fault names a line of the file");

    // Written with commas after a plain first record (so that the text starts as no
    // UTF-16 or byte-order mark does), the records read back the same, but for an
    // apostrophe in front of a field that a spreadsheet would run as a formula; a record of
    // one empty field is an empty line, which a reader skips.
    const Reading commas = ReadAll(text, text.size() + 1, CsvReader::Separator::Comma);
    std::string written = "h\r\n";
    std::vector<std::vector<std::string>> expected;
    for (const CsvRecord& record : commas.records) {
        if (record.fields.size() == 1 && record.fields[0].empty())
            continue;
        AppendCsvRecord(written, record.fields);
        expected.push_back(record.fields);
    }
    const Reading again = ReadAll(written, written.size() + 1, CsvReader::Separator::Comma);
    Require(!again.fault, "what the writer writes is read without fault");
    Require(again.records.size() == expected.size() + 1, "every written record is read back");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::vector<std::string>& back = again.records[i + 1].fields;
        Require(back.size() == expected[i].size(), "written records keep their fields");
        for (std::size_t f = 0; f < back.size(); ++f) {
            const std::string& field = expected[i][f];
            const bool formula =
                !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
            Require(back[f] == field || (formula && back[f] == "'" + field),
                    "written fields read back unchanged, or as text where a spreadsheet would "
                    "run them");
            Require(back[f].empty() || std::string_view("=+@\t\r").find(back[f].front()) ==
                                           std::string_view::npos,
                    "no field is written as a spreadsheet would run it");
        }
    }
}

void CheckBatch(std::string_view text, TextEncoding encoding)
{
    try {
        BatchCaseReader cases(SourceOf(text, 4096), encoding);
        const std::size_t columns = ResultColumnNames(cases.extraNames()).size();
        std::string table;
        long long rows = 0;
        while (std::optional<BatchCase> batchCase = cases.next()) {
            if (++rows > CasesAnalysed)
                break;
            const CheckedCase checked = CheckBatchCase(*batchCase, {});
            std::string record;
            AppendResultRecord(record, *batchCase, checked);
            const std::vector<CsvRecord> read = ParseCsvRecords(record);
            Require(read.size() == 1 && read.front().fields.size() == columns,
                    "every row has a field under every column");
            Require(read.front().fields.back() == checked.error, "the error column is last");
            table += record;
        }
        if (encoding == TextEncoding::Windows1252 || !cases.firstNonUtf8Line())
            Require(FirstNonUtf8Byte(table) == std::string::npos, "the results are UTF-8");
    } catch (const CsvFileError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes arrive 1 to 16 at a time, as many as the length says: any file is a seed.
    const std::size_t piece = 1 + size % 16;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReader(text, piece);
    CheckBatch(text, TextEncoding::Utf8);
    CheckBatch(text, TextEncoding::Windows1252);
    return 0;
}
