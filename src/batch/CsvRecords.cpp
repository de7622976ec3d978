#include "CsvRecords.h"

#include <algorithm>
#include <csv.h>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// What the parser's callbacks build, and the line being fed to it.
struct Collector {
    int currentLine = 1;
    std::vector<CsvRecord> records;
    CsvRecord pending;
    int pendingLineBreaks = 0; // line ends inside the pending record's quoted fields
    int lastEndLine = 0;       // the line on which the last whole record ended
};

void AddField(void* data, std::size_t size, void* collector)
{
    auto& c = *static_cast<Collector*>(collector);
    // An empty field may arrive without data.
    std::string field = data != nullptr ? std::string(static_cast<char*>(data), size) : "";
    c.pendingLineBreaks += static_cast<int>(std::count(field.begin(), field.end(), '\n'));
    c.pending.fields.push_back(std::move(field));
}

void EndRecord(int, void* collector)
{
    auto& c = *static_cast<Collector*>(collector);
    c.pending.line = c.currentLine - c.pendingLineBreaks;
    c.lastEndLine = c.currentLine;
    c.records.push_back(std::move(c.pending));
    c.pending = CsvRecord{};
    c.pendingLineBreaks = 0;
}

// Blanks are data in RFC 4180: nothing is trimmed from a field.
int NoBlankIsPadding(unsigned char)
{
    return 0;
}

// The record left open at the end begins on the first line after the last whole record
// that holds anything.
int OpenRecordLine(std::string_view text, int lastEndLine)
{
    std::size_t start = 0;
    for (int line = 0; line < lastEndLine; ++line)
        start = text.find('\n', start) + 1;
    int line = lastEndLine + 1;
    for (; start < text.size() && (text[start] == '\n' || text[start] == '\r'); ++start)
        if (text[start] == '\n')
            ++line;
    return line;
}

class Parser {
public:
    Parser()
    {
        csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&m_parser, NoBlankIsPadding);
    }
    ~Parser() { csv_free(&m_parser); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    csv_parser* get() { return &m_parser; }

private:
    csv_parser m_parser;
};

} // namespace

std::vector<CsvRecord> ParseCsvRecords(std::string_view text)
{
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());

    Parser parser;
    Collector collector;
    // Fed one line at a time, so that every record knows the line it ends on.
    for (std::size_t start = 0; start < text.size(); ++collector.currentLine) {
        const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        const std::size_t length = end - start;
        if (csv_parse(parser.get(), text.data() + start, length, AddField, EndRecord, &collector) !=
            length) {
            if (csv_error(parser.get()) == CSV_EPARSE)
                throw CsvFileError(collector.currentLine,
                                   "a double quote out of place (a field in quotes must end "
                                   "with a quote before the next comma or line end, and a "
                                   "quote within a field is written twice, inside quotes)");
            throw CsvFileError(collector.currentLine, csv_strerror(csv_error(parser.get())));
        }
        start = end;
    }
    --collector.currentLine;
    if (csv_fini(parser.get(), AddField, EndRecord, &collector) != 0)
        throw CsvFileError(OpenRecordLine(text, collector.lastEndLine),
                           "a field opened with a double quote is never closed");
    return std::move(collector.records);
}
