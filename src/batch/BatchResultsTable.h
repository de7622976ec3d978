#pragma once

#include "BatchCaseCheck.h"
#include "BatchTable.h"

#include "analysis/ExtendedAnalysis.h"

#include <string>
#include <vector>

// The table of results that a batch run writes: one record per case, in file order.

// id, the scores and choices, every result of the analysis, the three base rates, the
// reliability and profile analyses' columns when `extended`, the file's other columns and,
// last, error.
// The battery's abbreviations name the columns of its Indices and pairs ("VC_PO").
std::vector<std::string> ResultColumnNames(const std::vector<std::string>& extraNames,
                                           const Battery& battery = Wais3Battery(),
                                           bool extended = false);

// Appends the record of one case under ResultColumnNames, as AppendCsvRecord writes a
// record. A case that failed its checks has only its id, its scores as the file gives them,
// its other columns and its error. The base rates are the battery's `norms`. With
// `extended` the record has the reliability and profile analyses' fields: those of
// `analyses`, which a passed case expects (ExtendedAnalyser's of its scores), empty for a
// case that failed.
void AppendResultRecord(std::string& csv, const BatchCase& batchCase, const CheckedCase& checked,
                        const Battery& battery = Wais3Battery(),
                        const BatteryNorms& norms = Wais3Norms(), bool extended = false,
                        const ExtendedResult* analyses = nullptr);
