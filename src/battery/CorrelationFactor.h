#pragma once

#include "analysis/Battery.h"

#include <vector>

// The lower-triangular L with L L' = R for the battery's correlation matrix R, row-major
// k x k, or the first row at which R turned out not to be positive definite.
struct CorrelationFactor {
    std::vector<double> lower;
    int failedRow = -1;

    bool positiveDefinite() const { return failedRow < 0; }
};

// Expects a triangle with every cell.
CorrelationFactor FactorCorrelations(const Battery& battery);
