#include "CsvWriting.h"

#include "battery/ShortestText.h"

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
    return field.find_first_of(",\"\r\n") != std::string_view::npos || IsBlank(field.front()) ||
           IsBlank(field.back());
}

} // namespace

std::string CsvNumber(double value)
{
    return ShortestText(value);
}

void AppendCsvRecord(std::string& csv, const std::vector<std::string>& fields)
{
    // Room for the whole record at once: a field may be as large as the file.
    std::size_t length = csv.size() + fields.size() + 2;
    for (const std::string& field : fields)
        length += field.size() + 2;
    csv.reserve(length);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv += ',';
        if (!NeedsQuotes(fields[i])) {
            csv += fields[i];
            continue;
        }
        csv += '"';
        for (const char c : fields[i]) {
            if (c == '"')
                csv += '"';
            csv += c;
        }
        csv += '"';
    }
    csv += "\r\n";
}
