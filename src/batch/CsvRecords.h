#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One record of a CSV file and the line it starts on (1 for the first line).
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// A file that cannot be taken as the table it should be, told with the line at fault, or
// line 0 when the fault lies with the file as a whole.
class CsvFileError : public std::runtime_error {
public:
    CsvFileError(int line, const std::string& message) : std::runtime_error(message), m_line(line)
    {
    }

    int line() const { return m_line; }

private:
    int m_line;
};

// The most bytes one record may hold, its line ends included: far more than any case with
// notes of its own needs, and little enough for the memory to stay bounded whatever the
// file. A longer record is refused before the rest of it is read.
inline constexpr std::size_t LongestCsvRecord = std::size_t(4) << 20;

// Fills `buffer` with up to `size` bytes of a text, fewer only at its end, and gives how
// many: 0 once the text has ended. May raise an error of its own.
using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

// How many lines a text ends: CR LF, a lone LF and a lone CR end one each.
int CountLineEnds(std::string_view text);

// Reads CSV text one record at a time, holding no more than one block of the text and
// the record being read, by the rules of RFC 4180: fields separated by commas (or by
// semicolons, see Separator), records by CR LF, LF or CR; a field in double quotes may
// hold separators, line ends and quotes written twice. Blanks belong to the field, quoted
// or not. Empty lines between records are skipped; a leading UTF-8 byte-order mark is
// dropped. Lines are counted at every line end, whichever of the three it is.
class CsvReader {
public:
    enum class Separator {
        Comma,
        // Semicolons when the first record has semicolons and no comma outside quotes,
        // as spreadsheets write CSV where the decimal mark is a comma; commas otherwise.
        FromHeader,
    };

    explicit CsvReader(ByteSource source, Separator separator = Separator::Comma);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next record, or nothing at the end of the text. Raises CsvFileError for a quote
    // out of place, a quoted field left open at the end, a record longer than
    // LongestCsvRecord (at its first line) and text in UTF-16 (line 0).
    std::optional<CsvRecord> next();

    // ',' or ';'; settled when the first record is asked for.
    char separator() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

// Every record of a text of comma-separated values, as CsvReader reads them.
std::vector<CsvRecord> ParseCsvRecords(std::string_view text);
