#pragma once

#include <string>
#include <string_view>
#include <vector>

// Writing CSV that spreadsheets, R and Python read back exactly.

// A number with a full stop, in the fewest digits that read back as the same double,
// whatever the locale.
std::string CsvNumber(double value);
void AppendCsvNumber(std::string& csv, double value);

// Appends one field, in quotes where AppendCsvRecord would put it in quotes.
void AppendCsvField(std::string& csv, std::string_view field);

// Appends one record: fields separated by commas and ended by CR LF. A field that a
// spreadsheet would run as a formula (one that starts with "=", "+", "-", "@", a tab or a
// carriage return and is no negative number) gets an apostrophe in front, which a
// spreadsheet shows as text. A field holding a comma, a double quote, a line end or a
// leading or trailing blank is put in quotes, its quotes written twice.
void AppendCsvRecord(std::string& csv, const std::vector<std::string>& fields);
