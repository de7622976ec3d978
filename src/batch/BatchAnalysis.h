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

// How many bytes the cases AnalyseBatch holds may take in memory, at most, before it reads
// another block (128 cases, or fewer that take a quarter of a MiB), whatever the number of
// workers: with records near the longest, it holds one case at a time.
inline constexpr std::size_t BatchBytesAhead = std::size_t(1) << 20;

// How many threads AnalyseBatch may analyse on beside the caller's: one per core this
// process may run on, none on a single core.
int BatchWorkers();

// Checks and analyses the cases in file order, a block of them at a time on `workers`
// threads (none: on the caller's own), and writes each case in file order as its block is
// done, holding nothing of it afterwards: to `table`, one call per record, the table of
// results (its header first; CSV, CR LF line ends); to `reports`, unless it is empty, every
// passed case's report as the results viewer would save it after one Compute per case (the
// separator block between reports, CR LF line ends), its numbers with `decimalMark`. The
// bytes are the same whatever the number of workers. Reads a few blocks ahead at most, and
// BatchBytesAhead at most, so that memory stays the same whatever the length of the file
// and the number of cores. Raises what the reader and the writers raise, a fault of the
// file once the cases before it are written.
// The cases are the battery's (the reader's own), analysed with its `norms`; `extended` adds
// the reliability and profile analyses to the table and to every report.
BatchTally AnalyseBatch(BatchCaseReader& cases, const BatchDefaults& defaults,
                        std::string_view decimalMark, const BatchWriter& table,
                        const BatchWriter& reports, const Battery& battery = Wais3Battery(),
                        const BatteryNorms& norms = Wais3Norms(), bool extended = false,
                        int workers = BatchWorkers());
