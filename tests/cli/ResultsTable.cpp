/*
 * Turns the CSV text of a results table into one map per case, so that a test can look up a field
 * by column name, and reports a malformed table as a test failure.
 */
#include "ResultsTable.h"

#include "batch/CsvRecords.h"

#include <gtest/gtest.h>

std::vector<ResultRow> ResultRowsOf(const std::string& csv)
{
    const std::vector<CsvRecord> records = ParseCsvRecords(csv);
    EXPECT_FALSE(records.empty());
    // A failed expectation does not leave the function, and front() needs at least one record.
    if (records.empty())
        return {};
    const std::vector<std::string>& names = records.front().fields;
    EXPECT_EQ(names.front(), "id");
    EXPECT_EQ(names.back(), "error");
    std::vector<ResultRow> rows;
    for (auto record = records.begin() + 1; record != records.end(); ++record) {
        EXPECT_EQ(record->fields.size(), names.size());
        ResultRow& row = rows.emplace_back();
        // Stopping at the shorter of the two keeps a record with a wrong field count from being
        // read past its end.
        for (std::size_t i = 0; i < names.size() && i < record->fields.size(); ++i)
            row[names[i]] = record->fields[i];
    }
    return rows;
}
