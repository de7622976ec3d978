#pragma once

#include <string>
#include <string_view>

// The Matrix Entry dialog's words. Labels carry their access keys after an ampersand, as
// Qt marks them.

inline constexpr const char* MatrixEntryCaption = "Matrix Entry";
inline constexpr const char* BatteryNameLabel = "&Battery name:";
inline constexpr const char* BatteryNameName = "Battery name";
inline constexpr const char* SourceLabel = "Sou&rce of the correlations:";
inline constexpr const char* SourceName = "Source of the correlations";
inline constexpr const char* IndexCountLabel = "&Number of Indices:";
inline constexpr const char* IndexCountName = "Number of Indices";
inline constexpr const char* IndicesGroupCaption = "Indices";
inline constexpr const char* CorrelationsGroupCaption = "Correlations (lower triangle)";
inline constexpr const char* SaveAsCaption = "&Save As...";

// The parts of an Index's row, in the order of its fields.
enum class IndexPart { Name, Abbreviation, Lowest, Highest, Reliability };
inline constexpr int IndexPartCount = 5;

// The heading over a part's column: "Name", "Abbreviation", "Lowest", "Highest",
// "Reliability".
const char* IndexPartHeading(IndexPart part);

// The caption of the row of `index` (from 0), by its number from 1.
inline constexpr const char* IndexRowPattern = "Index %1";
std::string IndexRowCaption(int index);

// What a screen reader and a warning call a part's field, its row named by its caption.
const char* IndexFieldPattern(IndexPart part);
std::string IndexFieldName(int index, IndexPart part);

// A cell, named by the Indices of its row and column as the dialog heads them.
inline constexpr const char* CorrelationCellPattern = "Correlation of %1 with %2";
std::string CorrelationCellName(std::string_view rowIndex, std::string_view columnIndex);
