#pragma once

#include "BatchCaseCheck.h"
#include "BatchTable.h"

#include <functional>
#include <string_view>

// Takes what a batch run writes, a piece at a time.
using BatchWriter = std::function<void(std::string_view bytes)>;

// How many cases a batch file held, and how many of them failed their checks.
struct BatchTally {
    long long cases = 0;
    long long failed = 0;
};

// Checks and analyses the cases one at a time, in file order, and writes each as soon as
// it is done, holding nothing of it afterwards: to `table`, the table of results (its
// header first; CSV, CR LF line ends); to `reports`, unless it is empty, every passed
// case's report as the results viewer would save it after one Compute per case (the
// separator block between reports, CR LF line ends), its numbers with `decimalMark`.
// Raises what the reader and the writers raise.
// The cases are the battery's (the reader's own), analysed with its `norms`; `extended` adds
// the reliability and profile analyses to the table and to every report.
BatchTally AnalyseBatch(BatchCaseReader& cases, const BatchDefaults& defaults,
                        std::string_view decimalMark, const BatchWriter& table,
                        const BatchWriter& reports, const Battery& battery = Wais3Battery(),
                        const BatteryNorms& norms = Wais3Norms(), bool extended = false);
