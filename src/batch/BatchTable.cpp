/*
 * Reads a batch file into cases, one record at a time. The constructor consumes the header and
 * works out which column fills which role and which are merely carried along; next() then uses
 * that map to move a record's fields into a case. Both draw records through nextRecord(), which
 * looks for bytes that are not UTF-8 before converting Windows-1252 text. Header names are also
 * checked against those of the results table, so that no carried column shares a name with a
 * result.
 */
#include "BatchTable.h"

#include "BatchResultsTable.h"

#include "report/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Column roles, in the order a missing one is told: id, one per Index, then these two.
constexpr int Id = 0;
constexpr int FirstScore = 1;
// These stand last so that the required roles are a plain range: with four Indices there are 7
// roles, 0 to 4 required, 5 the criterion and 6 the basis.
constexpr int OptionalRoles = 2;

bool SameName(std::string_view header, std::string_view name)
{
    // Only the header's blanks are trimmed, so the other name must come without any.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!header.empty() && blank(header.front()))
        header.remove_prefix(1);
    while (!header.empty() && blank(header.back()))
        header.remove_suffix(1);
    return std::equal(header.begin(), header.end(), name.begin(), name.end(), [](char a, char b) {
        // The casts matter: a byte above 127 may be a negative char, for which tolower is
        // undefined.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// The role's number, or the number of roles for a column of no role.
int RoleOf(const std::vector<std::string>& roleNames, std::string_view header)
{
    for (std::size_t role = 0; role < roleNames.size(); ++role)
        if (SameName(header, roleNames[role]))
            return static_cast<int>(role);
    return static_cast<int>(roleNames.size());
}

bool IsResultColumn(const std::vector<std::string>& results, std::string_view header)
{
    return std::any_of(results.begin(), results.end(),
                       [&](const std::string& name) { return SameName(header, name); });
}

// The line of the first byte of the record that is not UTF-8, counting the line ends of
// the quoted fields before it.
std::optional<int> NonUtf8LineOf(const CsvRecord& record)
{
    int line = record.line;
    for (const std::string& field : record.fields) {
        const std::size_t at = FirstNonUtf8Byte(field);
        if (at != std::string::npos)
            return line + CountLineEnds(std::string_view(field).substr(0, at));
        line += CountLineEnds(field);
    }
    return std::nullopt;
}

} // namespace

BatchCaseReader::BatchCaseReader(ByteSource source, TextEncoding encoding, const Battery& battery,
                                 bool extended)
    : m_records(std::move(source), CsvReader::Separator::FromHeader), m_encoding(encoding)
{
    // The order here must match the role constants, since a role is an index into this list.
    m_roleNames.push_back("id");
    for (const BatteryIndex& index : battery.indices)
        m_roleNames.push_back(index.abbreviation);
    m_roleNames.insert(m_roleNames.end(), {"criterion", "basis"});
    const int roleCount = static_cast<int>(m_roleNames.size());
    const int requiredRoles = roleCount - OptionalRoles;
    const std::vector<std::string> results = ResultColumnNames({}, battery, extended);

    // Taken through nextRecord() so that the names are in UTF-8 before they are compared, and a
    // bad byte in the header counts as well.
    const std::optional<CsvRecord> header = nextRecord();
    if (!header)
        throw CsvFileError(1, "no header row: the file holds no records");
    m_columnCount = header->fields.size();
    // Here -1 marks a role with no column yet; it serves to find both a repeated name and a
    // missing one.
    m_columnOf.assign(roleCount, -1);
    for (int column = 0; column < static_cast<int>(m_columnCount); ++column) {
        const std::string& name = header->fields[column];
        const int role = RoleOf(m_roleNames, name);
        // The result names include id, the abbreviations, criterion and basis, so a match is a
        // clash only for a column without a role.
        if (role == roleCount && IsResultColumn(results, name)) {
            throw CsvFileError(header->line, "the header names the column " + name +
                                                 ", which is also a column of the results; "
                                                 "rename it");
        } else if (role == roleCount) {
            // The two lists grow together, which keeps extraNames() in step with each case's
            // extraFields. Extra columns are not compared with one another, so two of the same
            // name are both carried.
            m_extraColumns.push_back(column);
            m_extraNames.push_back(name);
        } else if (m_columnOf[role] >= 0) {
            throw CsvFileError(header->line,
                               "the header names the column " + m_roleNames[role] + " twice");
        } else {
            m_columnOf[role] = column;
        }
    }
    std::string required;
    for (int role = 0; role < requiredRoles; ++role)
        required += (role == 0 ? "" : ", ") + m_roleNames[role];
    for (int role = 0; role < requiredRoles; ++role)
        if (m_columnOf[role] < 0)
            throw CsvFileError(header->line, "the header names no column " + m_roleNames[role] +
                                                 " (required: " + required + ")");
}

std::optional<BatchCase> BatchCaseReader::next()
{
    std::optional<CsvRecord> record = nextRecord();
    if (!record)
        return std::nullopt;
    std::vector<std::string>& fields = record->fields;
    // This check keeps the indexing below within bounds, as the column numbers come from the
    // header.
    if (fields.size() != m_columnCount)
        throw CsvFileError(record->line,
                           FormatInteger(static_cast<long long>(fields.size()), 1) +
                               " fields where the header has " +
                               FormatInteger(static_cast<long long>(m_columnCount), 1));
    // Moved, not copied: a field may be as large as the file.
    BatchCase batchCase;
    // Moving is sound because each column has one role or is an extra, so no field is taken twice.
    batchCase.id = std::move(fields[m_columnOf[Id]]);
    const int criterion = static_cast<int>(m_roleNames.size()) - OptionalRoles;
    const int basis = criterion + 1;
    for (int role = FirstScore; role < criterion; ++role) {
        std::string& score = batchCase.scoreTexts.emplace_back(std::move(fields[m_columnOf[role]]));
        // The text "12,5" becomes "12.5". In a comma-separated file a quoted score keeps its
        // comma.
        if (m_records.separator() == ';')
            std::replace(score.begin(), score.end(), ',', '.');
    }
    // Without the column the text stays unset, whereas an empty cell gives an empty string.
    if (m_columnOf[criterion] >= 0)
        batchCase.criterionText = std::move(fields[m_columnOf[criterion]]);
    if (m_columnOf[basis] >= 0)
        batchCase.basisText = std::move(fields[m_columnOf[basis]]);
    for (const int column : m_extraColumns)
        batchCase.extraFields.push_back(std::move(fields[column]));
    return batchCase;
}

std::optional<CsvRecord> BatchCaseReader::nextRecord()
{
    std::optional<CsvRecord> record = m_records.next();
    if (!record)
        return record;
    // Must come before the conversion, which would replace the bytes it looks for. Once a line is
    // found, later records are not searched.
    if (!m_firstNonUtf8Line)
        m_firstNonUtf8Line = NonUtf8LineOf(*record);
    if (m_encoding == TextEncoding::Windows1252)
        for (std::string& field : record->fields)
            field = Windows1252ToUtf8(field);
    return record;
}
