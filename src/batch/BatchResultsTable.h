#pragma once

#include "BatchCaseCheck.h"
#include "BatchTable.h"

#include <string>
#include <vector>

// The table of results that a batch run writes: one record per case, in file order.

// id, the scores and choices, every result of the analysis, the three base rates, the
// file's other columns and, last, error.
std::vector<std::string> ResultColumnNames(const std::vector<std::string>& extraNames);

// The fields of one case under ResultColumnNames. A case that failed its checks has
// only its id, its scores as the file gives them, its other columns and its error.
std::vector<std::string> ResultFields(const BatchCase& batchCase, const CheckedCase& checked);
