#pragma once

#include "CsvRecords.h"
#include "TextEncoding.h"

#include "analysis/Battery.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// One case of a batch file, as its cells were written.
struct BatchCase {
    std::string id;
    std::vector<std::string> scoreTexts;      // one per Index: VC, PO, WM, PS for the WAIS-III
    std::optional<std::string> criterionText; // when the file has a criterion column
    std::optional<std::string> basisText;     // when the file has a basis column
    std::vector<std::string> extraFields;     // the other columns, in file order
};

// The cases of a batch file, read one at a time.
//
// The first record is the header. It must name the columns id and the battery's
// abbreviations (VC, PO, WM and PS for the built-in WAIS-III), and may
// name criterion and basis, each once, in any order; names match without regard to case or
// surrounding blanks. Every other column is carried along, unless the results have a
// column of that name themselves (caseMean, error, ...), which a script reading the
// results by name could not tell apart. A file whose header is separated by semicolons is
// read as such, and a comma in its scores is a decimal mark: the score reads as the same
// text with a point would. Text read as Windows-1252 is given in UTF-8.
class BatchCaseReader {
public:
    // Reads the header. Raises CsvFileError for a file without one, a required column
    // missing, a column named twice or named as a column of the results, and for every
    // fault CsvReader finds.
    // With `extended`, the columns of the reliability and profile analyses are the results'
    // too.
    BatchCaseReader(ByteSource source, TextEncoding encoding,
                    const Battery& battery = Wais3Battery(), bool extended = false);

    // Headers of the other columns, as written.
    const std::vector<std::string>& extraNames() const { return m_extraNames; }

    // The next case, or nothing at the end of the file. Raises CsvFileError for a record
    // whose number of fields differs from the header's, and for what CsvReader finds.
    std::optional<BatchCase> next();

    // The line of the first byte so far that belongs to no UTF-8 character, whatever
    // encoding the file is read in.
    std::optional<int> firstNonUtf8Line() const { return m_firstNonUtf8Line; }

private:
    std::optional<CsvRecord> nextRecord();

    CsvReader m_records;
    TextEncoding m_encoding;
    std::size_t m_columnCount = 0;
    std::vector<std::string> m_roleNames; // id, the scores, criterion, basis
    std::vector<int> m_columnOf;          // by role
    std::vector<int> m_extraColumns;
    std::vector<std::string> m_extraNames;
    std::optional<int> m_firstNonUtf8Line;
};
