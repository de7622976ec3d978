#pragma once

#include <map>
#include <string>
#include <vector>

// One case of the table of results a batch run writes, by column name.
using ResultRow = std::map<std::string, std::string>;

// The table's records after its header, by column name. A header that does not begin
// with id and end with error, and a record whose number of fields differs from the
// header's, are test failures.
std::vector<ResultRow> ResultRowsOf(const std::string& csv);
