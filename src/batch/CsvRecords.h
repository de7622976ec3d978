#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One record of a CSV file and the line it starts on (1 for the first line).
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// A file that cannot be taken as the table it should be, told with the line at fault.
class CsvFileError : public std::runtime_error {
public:
    CsvFileError(int line, const std::string& message) : std::runtime_error(message), m_line(line)
    {
    }

    int line() const { return m_line; }

private:
    int m_line;
};

// Splits CSV text into records by the rules of RFC 4180: fields separated by commas,
// records by CR LF, LF or CR; a field in double quotes may hold commas, line ends and
// quotes written twice. Blanks belong to the field, quoted or not. Empty lines between
// records are skipped; a leading UTF-8 byte-order mark is dropped. A quote anywhere
// else, or a quoted field left open at the end, raises CsvFileError.
std::vector<CsvRecord> ParseCsvRecords(std::string_view text);
