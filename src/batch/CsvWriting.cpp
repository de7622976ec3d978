#include "CsvWriting.h"

#include "RememberedNumberText.h"

#include "battery/ShortestText.h"
#include "entry/DecimalNumber.h"

#include <cmath>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Quotes also keep blanks at either end from readers that trim unquoted fields.
bool NeedsQuotes(std::string_view field)
{
    if (field.empty())
        return false;
    // One pass over the field rather than one search per character: most fields are
    // numbers, of which a batch writes dozens per case.
    for (const char c : field)
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    return IsBlank(field.front()) || IsBlank(field.back());
}

// A spreadsheet runs a cell that starts with one of these as a formula (a tab or a
// carriage return before one is skipped), which could fetch a web page or start a
// program when the clinician opens the results.
bool SpreadsheetWouldRun(std::string_view field)
{
    if (field.empty())
        return false;
    switch (field.front()) {
    case '=':
    case '+':
    case '@':
    case '\t':
    case '\r':
        return true;
    case '-':
        // A negative number, as a score is typed or CsvNumber writes it ("-1.5e-07"), is
        // read by a spreadsheet as the number it is.
        return !IsNumberToken(field);
    default:
        return false;
    }
}

} // namespace

std::string CsvNumber(double value)
{
    return ShortestText(value);
}

void AppendCsvNumber(std::string& csv, double value)
{
    // A finite number's text needs neither quotes nor an apostrophe: written as it is, without
    // a string of its own.
    if (std::isfinite(value)) {
        AppendRememberedNumberText(csv, value);
        return;
    }
    AppendCsvField(csv, ShortestText(value));
}

void AppendCsvField(std::string& csv, std::string_view field)
{
    const char* asText = SpreadsheetWouldRun(field) ? "'" : "";
    if (!NeedsQuotes(field)) {
        csv += asText;
        csv += field;
        return;
    }
    csv += '"';
    csv += asText;
    for (const char c : field) {
        if (c == '"')
            csv += '"';
        csv += c;
    }
    csv += '"';
}

void AppendCsvRecord(std::string& csv, const std::vector<std::string>& fields)
{
    // Room for the whole record at once: a field may be as large as the file.
    std::size_t length = csv.size() + fields.size() + 2;
    for (const std::string& field : fields)
        length += field.size() + 3;
    csv.reserve(length);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv += ',';
        AppendCsvField(csv, fields[i]);
    }
    csv += "\r\n";
}
