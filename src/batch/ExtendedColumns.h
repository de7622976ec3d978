#pragma once

#include "analysis/ExtendedAnalysis.h"

#include <string>
#include <vector>

// The columns the reliability and profile analyses add to a batch's table of results, after
// the base rates: each Index's 90% and 95% limits, each pair's and each deviation's p (the
// latter also corrected for the k comparisons), and the distances of the profile and of its
// shape with their percentages.

std::vector<std::string> ExtendedColumnNames(const Battery& battery);

// The fields of one analysed case under ExtendedColumnNames, numbers with a full stop; the
// limits and p empty when the battery gives no reliabilities.
std::vector<std::string> ExtendedFields(const ExtendedResult& result, const Battery& battery);
