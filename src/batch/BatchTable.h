#pragma once

#include "CsvRecords.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// One case of a batch file, as its cells were written.
struct BatchCase {
    std::string id;
    std::array<std::string, 4> scoreTexts;    // VC, PO, WM, PS
    std::optional<std::string> criterionText; // when the file has a criterion column
    std::optional<std::string> basisText;     // when the file has a basis column
    std::vector<std::string> extraFields;     // the other columns, in file order
};

struct BatchTable {
    std::vector<std::string> extraNames; // headers of the other columns, as written
    std::vector<BatchCase> cases;
};

// Takes the first record as the header. It must name the columns id, VC, PO, WM and PS,
// and may name criterion and basis, each once, in any order; names match without regard
// to case or surrounding blanks. Every other column is carried along. Raises
// CsvFileError for a missing header, a missing or repeated column, or a record whose
// number of fields differs from the header's.
BatchTable ReadBatchTable(const std::vector<CsvRecord>& records);
