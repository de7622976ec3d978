/*
 * Builds the triangle row by row, so that each cell draws only on cells already finished. A pivot
 * that is not clearly positive, or is NaN, ends the work and leaves a row number instead of a
 * factor.
 */
#include "CorrelationFactor.h"

#include <cmath>

CorrelationFactor FactorCorrelations(const Battery& battery)
{
    const int k = battery.indexCount();
    CorrelationFactor factor;
    factor.lower.assign(static_cast<std::size_t>(k * k), 0.0);
    auto at = [&](int row, int column) -> double& { return factor.lower[row * k + column]; };
    // A pivot this small leaves a matrix too near singular for the spreads to mean anything.
    constexpr double SmallestPivot = 1e-10;
    for (int row = 0; row < k; ++row) {
        for (int column = 0; column <= row; ++column) {
            double sum = battery.correlation(row, column);
            for (int m = 0; m < column; ++m)
                sum -= at(row, m) * at(column, m);
            if (row != column) {
                at(row, column) = sum / at(column, column);
            } else if (sum > SmallestPivot) {
                // With a correlation of 0.6 between the first two Indices, row 1 holds 0.6 and
                // then sqrt(1 - 0.36) = 0.8.
                at(row, row) = std::sqrt(sum);
            } else {
                factor.failedRow = row;
                factor.lower.clear();
                return factor;
            }
        }
    }
    return factor;
}
