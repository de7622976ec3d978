#include "BatchTable.h"

#include "report/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Column roles, in the order a missing one is told.
enum Role { Id, ScoreVC, ScorePO, ScoreWM, ScorePS, Criterion, Basis, RoleCount };
constexpr std::array<const char*, RoleCount> RoleNames = {"id", "VC",        "PO",   "WM",
                                                          "PS", "criterion", "basis"};
constexpr int RequiredRoles = Criterion;

bool SameName(std::string_view header, std::string_view name)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!header.empty() && blank(header.front()))
        header.remove_prefix(1);
    while (!header.empty() && blank(header.back()))
        header.remove_suffix(1);
    return std::equal(header.begin(), header.end(), name.begin(), name.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

int RoleOf(std::string_view header)
{
    for (int role = 0; role < RoleCount; ++role)
        if (SameName(header, RoleNames[role]))
            return role;
    return RoleCount;
}

} // namespace

BatchTable ReadBatchTable(const std::vector<CsvRecord>& records)
{
    if (records.empty())
        throw CsvFileError(1, "no header row: the file holds no records");
    const CsvRecord& header = records.front();

    std::array<int, RoleCount> columnOf;
    columnOf.fill(-1);
    std::vector<int> extraColumns;
    BatchTable table;
    for (int column = 0; column < static_cast<int>(header.fields.size()); ++column) {
        const int role = RoleOf(header.fields[column]);
        if (role == RoleCount) {
            extraColumns.push_back(column);
            table.extraNames.push_back(header.fields[column]);
        } else if (columnOf[role] >= 0) {
            throw CsvFileError(header.line, std::string("the header names the column ") +
                                                RoleNames[role] + " twice");
        } else {
            columnOf[role] = column;
        }
    }
    for (int role = 0; role < RequiredRoles; ++role)
        if (columnOf[role] < 0)
            throw CsvFileError(header.line, std::string("the header names no column ") +
                                                RoleNames[role] +
                                                " (required: id, VC, PO, WM, PS)");

    for (auto record = records.begin() + 1; record != records.end(); ++record) {
        const std::vector<std::string>& fields = record->fields;
        if (fields.size() != header.fields.size())
            throw CsvFileError(record->line,
                               FormatInteger(static_cast<long long>(fields.size()), 1) +
                                   " fields where the header has " +
                                   FormatInteger(static_cast<long long>(header.fields.size()), 1));
        BatchCase& batchCase = table.cases.emplace_back();
        batchCase.id = fields[columnOf[Id]];
        for (int i = 0; i < 4; ++i)
            batchCase.scoreTexts[i] = fields[columnOf[ScoreVC + i]];
        if (columnOf[Criterion] >= 0)
            batchCase.criterionText = fields[columnOf[Criterion]];
        if (columnOf[Basis] >= 0)
            batchCase.basisText = fields[columnOf[Basis]];
        for (const int column : extraColumns)
            batchCase.extraFields.push_back(fields[column]);
    }
    return table;
}
