#include "CsvRecords.h"

#include <algorithm>
#include <csv.h>
#include <deque>
#include <new>
#include <string>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t BlockSize = 64 * 1024;
constexpr std::size_t ReservedFields = 64;

std::string TooLongMessage()
{
    return "the record holds more than " + std::to_string(LongestCsvRecord >> 20) +
           " MiB, more than any case needs (a field that lacks its closing double quote takes "
           "in the rest of the file)";
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Blanks are data in RFC 4180: nothing is trimmed from a field.
int NoBlankIsPadding(unsigned char)
{
    return 0;
}

// By its byte-order mark either way round, or by the NUL byte that half of its first
// character is: what spreadsheets save as "Unicode text".
bool LooksLikeUtf16(std::string_view start)
{
    if (start.size() < 2)
        return false;
    const std::string_view mark = start.substr(0, 2);
    return mark == "\xFF\xFE" || mark == "\xFE\xFF" || (start[0] == '\0') != (start[1] == '\0');
}

// What the header record holds outside quotes, read a block at a time as its bytes
// arrive.
class HeaderScan {
public:
    // Takes the bytes that follow those scanned so far; false once the header's line end
    // has been seen.
    bool scan(std::string_view text)
    {
        for (const char c : text) {
            if (!m_quoted && IsLineEnd(c)) {
                if (m_bytes > 0)
                    return false;
                // Empty lines before the header are skipped; a CR LF ends one line.
                if (c == '\r' || !m_afterCR)
                    ++m_line;
                m_afterCR = c == '\r';
                continue;
            }
            m_afterCR = false;
            if (++m_bytes > LongestCsvRecord)
                throw CsvFileError(m_line, TooLongMessage());
            if (c == '"')
                m_quoted = !m_quoted;
            else if (!m_quoted && c == ',')
                ++m_commas;
            else if (!m_quoted && c == ';')
                ++m_semicolons;
        }
        return true;
    }

    bool semicolonsOnly() const { return m_semicolons > 0 && m_commas == 0; }

private:
    bool m_quoted = false;
    bool m_afterCR = false;
    int m_line = 1;          // where the header begins
    std::size_t m_bytes = 0; // of the header, up to its line end
    int m_commas = 0;
    int m_semicolons = 0;
};

} // namespace

int CountLineEnds(std::string_view text)
{
    int ends = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++ends;
    return ends;
}

struct CsvReader::State {
    ByteSource source;
    Separator choice;
    char separator = ',';
    csv_parser parser{};

    std::vector<char> buffer = std::vector<char>(BlockSize);
    std::size_t begin = 0; // the next byte to parse
    std::size_t end = 0;   // past the last byte read
    bool started = false;
    bool sourceEnded = false;
    bool finished = false;

    int line = 1;         // the line of the next byte
    bool afterCR = false; // the last byte parsed was a CR, which may pair with a LF
    bool betweenRecords = true;
    int recordLine = 1; // where the record being read begins
    std::size_t recordBytes = 0; // of the record being read, up to the bytes parsed
    CsvRecord pending;
    std::deque<CsvRecord> ready;

    static void AddField(void* data, std::size_t size, void* state)
    {
        // An empty field may arrive without data.
        auto& s = *static_cast<State*>(state);
        s.pending.fields.emplace_back(data != nullptr ? static_cast<const char*>(data) : "",
                                      data != nullptr ? size : 0);
    }

    static void EndRecord(int, void* state)
    {
        auto& s = *static_cast<State*>(state);
        s.pending.line = s.recordLine;
        const std::size_t fieldCount = s.pending.fields.size();
        s.ready.push_back(std::move(s.pending));
        s.pending = CsvRecord{};
        // Records of a table have the same fields: room for as many, up to a few dozen, spares
        // the vector's growing field by field.
        s.pending.fields.reserve(std::min(fieldCount, ReservedFields));
        s.betweenRecords = true;
        s.recordBytes = 0;
    }

    // Appends what the source gives to the bytes held, a block at most, so that the
    // bytes held pass the longest record by a block at most; false at its end.
    bool readMore()
    {
        if (end == buffer.size())
            buffer.resize(buffer.size() * 2);
        const std::size_t got =
            source(buffer.data() + end, std::min(BlockSize, buffer.size() - end));
        end += got;
        sourceEnded = got == 0;
        return got > 0;
    }

    void start()
    {
        started = true;
        while (end < 4 && readMore()) {
        }
        const std::string_view head(buffer.data(), end);
        if (LooksLikeUtf16(head))
            throw CsvFileError(0, "the file is UTF-16 text, which is not read; save it as CSV "
                                  "in UTF-8 or as your spreadsheet's plain CSV");
        if (head.substr(0, ByteOrderMark.size()) == ByteOrderMark)
            begin = ByteOrderMark.size();
        if (choice == Separator::FromHeader) {
            // The header is held whole until it is parsed, so its scan stops at the
            // longest record, as the parsing would.
            HeaderScan header;
            std::size_t scanned = begin;
            while (header.scan(std::string_view(buffer.data() + scanned, end - scanned))) {
                scanned = end;
                if (!readMore())
                    break;
            }
            if (header.semicolonsOnly())
                separator = ';';
        }
        csv_set_delim(&parser, static_cast<unsigned char>(separator));
    }

    [[noreturn]] void fail(int faultLine)
    {
        const int error = csv_error(&parser);
        if (error == CSV_ENOMEM || error == CSV_ETOOBIG)
            throw std::bad_alloc();
        if (error == CSV_EPARSE && finished)
            throw CsvFileError(faultLine, "a field opened with a double quote is never closed");
        if (error == CSV_EPARSE)
            throw CsvFileError(faultLine,
                               "a double quote out of place (a field in quotes must end "
                               "with a quote before the next separator or line end, and a "
                               "quote within a field is written twice, inside quotes)");
        throw CsvFileError(faultLine, csv_strerror(error));
    }

    // Parses the bytes held a line at a time, so that every record knows its line, until a
    // record is complete: a fault further on is raised only once the records before it
    // have been given out.
    void parseHeld()
    {
        const char* data = buffer.data();
        while (begin < end && ready.empty()) {
            const std::size_t lineEnd =
                static_cast<std::size_t>(std::find_if(data + begin, data + end, IsLineEnd) - data);
            std::size_t pieceEnd = lineEnd;
            if (lineEnd < end)
                pieceEnd = data[lineEnd] == '\r' && lineEnd + 1 < end && data[lineEnd + 1] == '\n'
                               ? lineEnd + 2
                               : lineEnd + 1;
            const bool holdsText = lineEnd > begin;
            if (betweenRecords && holdsText) {
                recordLine = line;
                betweenRecords = false;
            }
            // The field buffer doubles as it grows, so that a field of any size is read
            // in time proportional to its size.
            csv_set_blk_size(&parser, std::max(BlockSize, csv_get_buffer_size(&parser)));
            const std::size_t length = pieceEnd - begin;
            if (!betweenRecords && (recordBytes += length) > LongestCsvRecord)
                throw CsvFileError(recordLine, TooLongMessage());
            if (csv_parse(&parser, data + begin, length, AddField, EndRecord, this) != length)
                fail(line);
            if (lineEnd < end) {
                // A LF alone right after a CR that ended the previous read ends no line.
                if (holdsText || data[lineEnd] == '\r' || !afterCR)
                    ++line;
                afterCR = data[pieceEnd - 1] == '\r';
            } else {
                afterCR = false;
            }
            begin = pieceEnd;
        }
        if (begin == end)
            begin = end = 0;
    }

    void finish()
    {
        finished = true;
        if (csv_fini(&parser, AddField, EndRecord, this) != 0)
            fail(recordLine);
    }
};

CsvReader::CsvReader(ByteSource source, Separator separator) : m(std::make_unique<State>())
{
    m->source = std::move(source);
    m->choice = separator;
    csv_init(&m->parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&m->parser, NoBlankIsPadding);
}

CsvReader::~CsvReader()
{
    csv_free(&m->parser);
}

std::optional<CsvRecord> CsvReader::next()
{
    if (!m->started)
        m->start();
    while (m->ready.empty() && !m->finished) {
        if (m->begin == m->end && (m->sourceEnded || !m->readMore())) {
            m->finish();
            break;
        }
        m->parseHeld();
    }
    if (m->ready.empty())
        return std::nullopt;
    CsvRecord record = std::move(m->ready.front());
    m->ready.pop_front();
    return record;
}

char CsvReader::separator() const
{
    return m->separator;
}

std::vector<CsvRecord> ParseCsvRecords(std::string_view text)
{
    CsvReader reader([&text](char* buffer, std::size_t size) {
        const std::size_t taken = std::min(size, text.size());
        std::copy_n(text.data(), taken, buffer);
        text.remove_prefix(taken);
        return taken;
    });
    std::vector<CsvRecord> records;
    while (std::optional<CsvRecord> record = reader.next())
        records.push_back(std::move(*record));
    return records;
}
