#pragma once

#include "BatchTable.h"

#include "analysis/CaseAnalysis.h"

#include <string>

// The choices that apply to a case whose file gives none of its own.
struct BatchDefaults {
    AbnormalityCriterion criterion;
    DeviationBasis basis = DefaultBasis;
};

// A case checked and, when it passed, analysed. `error` is empty when it passed.
struct CheckedCase {
    CaseInput input;
    AnalysisResult result;
    std::string error;

    bool passed() const { return error.empty(); }
};

// Checks the scores as the worksheet's Compute does (its message on one line), then the criterion and basis cells where the file has them. An empty
// criterion or basis cell takes the default. A criterion is a whole number 0..6; a basis
// is pairwise, mean, 0 or 1. The row's id becomes the notes, so that its report names it.
// A battery's case is analysed with its norms, which `norms` gives (CachedBatteryNorms).
CheckedCase CheckBatchCase(const BatchCase& batchCase, const BatchDefaults& defaults,
                           const Battery& battery = Wais3Battery(),
                           const BatteryNorms& norms = Wais3Norms());
