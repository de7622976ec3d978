#pragma once

#include "analysis/Battery.h"
#include "wording/MatrixEntryWording.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Matrix Entry dialog's rules, free of any window so that the desktop's dialog and
// the web page's apply the same: what its fields open with, how their texts read as a
// battery, what a warning names, and the file name proposed for the battery.

// What the dialog's fields hold, as typed.
struct MatrixEntryIndexTexts {
    std::string name;
    std::string abbreviation;
    std::string lowest;
    std::string highest;
    std::string reliability; // empty for none
};

struct MatrixEntryTexts {
    std::string batteryName;
    std::string source;
    // One row per Index in use.
    std::vector<MatrixEntryIndexTexts> indices;
    // The lower triangle row by row, without the diagonal: row r - 1 (r = 1..k-1) holds r
    // cells, cell c being the correlation of Index r with Index c.
    std::vector<std::vector<std::string>> correlations;
};

// The texts the dialog opens with: `battery`'s numbers as its file writes them, in the
// fewest digits that read back to the same number, so that OK without a change keeps the
// battery as it was.
MatrixEntryTexts MatrixEntryTextsOf(const Battery& battery);

// The fields' texts in the order the Tab key visits them: the battery's name, its source,
// the number of Indices, each Index's fields in the order of IndexPart, then the
// correlations row by row; and back, a missing text empty and the number read by
// IndexCountOf.
std::vector<std::string> MatrixEntryFieldTexts(const MatrixEntryTexts& texts);
MatrixEntryTexts MatrixEntryTextsOfFields(const std::vector<std::string>& fieldTexts);

// A field of the dialog: the battery's name or its source, a part of Index `row`'s row, or
// the cell of `row` and `column`.
struct MatrixEntryField {
    enum class Kind { BatteryName, Source, IndexPart, Cell };
    Kind kind = Kind::IndexPart;
    int row = 0;
    int column = 0;
    IndexPart part = IndexPart::Name;
};

// A battery as entered, or the warning that tells why there is none, and the field that the
// warning is about, which the dialog then puts the cursor in: a number that cannot be read,
// or the part of an Index or the cell that the battery's check finds wrong.
struct MatrixEntryReading {
    std::optional<Battery> battery;
    std::string message;
    std::optional<MatrixEntryField> atFault;
};

// Reads the texts as a battery that keeps `start`'s mean and SD: names trimmed, every
// number read by ReadEntryNumber (the first that cannot be read is told; a reliability left
// empty is none), then the battery check (BatteryProblem).
MatrixEntryReading ReadMatrixEntry(const Battery& start, const MatrixEntryTexts& texts);

// A number as a clinician copies it from a manual: blanks around it ignored, and a decimal
// comma read as the point, whatever the region.
std::optional<double> ReadEntryNumber(std::string_view text);

// The text without the blanks and line breaks at either end, in any script's sense.
std::string TrimmedEntry(std::string_view text);

// How the dialog heads Index `index`'s row and column: its abbreviation as typed, or
// "Index N" while it has none.
std::string IndexHeading(int index, std::string_view typedAbbreviation);

// What a screen reader and a warning call `field`, the Indices named by their headings.
std::string MatrixEntryFieldName(const MatrixEntryField& field,
                                 const std::vector<std::string>& typedAbbreviations);

// Told the way the worksheet tells of a score field it cannot read.
std::string UnreadableNumberMessage(std::string_view fieldName, std::string_view text);

// The number of Indices a typed count asks for: whole, within MinBatteryIndices and
// MaxBatteryIndices, and the least where it is no number.
int IndexCountOf(std::string_view typedCount);

// The battery's name as a file name with BatteryFileSuffix: letters and digits of any
// script, blanks, "-" and "_" stay, every other sign becomes "_"; "battery" for no name.
std::string ProposedBatteryFileName(std::string_view batteryName);
