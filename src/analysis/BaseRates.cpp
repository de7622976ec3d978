/*
 * Looks up how often the normal population shows a given number of abnormal results, from three
 * constant tables, one for each kind of result. The kind picks the table, the criterion's item
 * index the row and the count the column. Nothing is computed here, so the kind, the row order and
 * the column order must stay in step with the enum and the criteria.
 */
#include "BaseRates.h"

#include <array>

namespace {

using BaseRateTable = std::array<std::array<double, 6>, CriterionCount>;

// Rows: criterion 0..6 (25%, 15.87%, 15%, 10%, 5%, 2%, 1%); columns: count 1..6.
// Low scores and deviations have only four Indices, so their counts 5 and 6 are never read.
constexpr BaseRateTable LowScoreRates = {{
    {48.56, 28.63, 16.1, 6.92, 0.0, 0.0},
    {34.43, 17.4, 8.57, 3.2, 0.0, 0.0},
    {32.95, 16.34, 7.93, 2.9, 0.0, 0.0},
    {23.74, 10.34, 4.53, 1.49, 0.0, 0.0},
    {13.21, 4.64, 1.74, 0.48, 0.0, 0.0},
    {5.88, 1.58, 0.49, 0.11, 0.0, 0.0},
    {3.12, 0.69, 0.19, 0.04, 0.0, 0.0},
}};

constexpr BaseRateTable DeviationRates = {{
    {61.19, 32.86, 4.91, 0.95, 0.0, 0.0},
    {44.15, 17.57, 1.48, 0.24, 0.0, 0.0},
    {42.27, 16.21, 1.28, 0.2, 0.0, 0.0},
    {30.51, 8.96, 0.43, 0.06, 0.0, 0.0},
    {16.74, 3.21, 0.07, 0.01, 0.0, 0.0},
    {7.21, 0.81, 0.01, 0.0, 0.0, 0.0},
    {3.73, 0.28, 0.0, 0.0, 0.0, 0.0},
}};

constexpr BaseRateTable DifferenceRates = {{
    {65.65, 47.68, 28.1, 7.52, 1.02, 0.01},
    {49.14, 29.82, 13.61, 2.45, 0.17, 0.0},
    {47.28, 28.03, 12.42, 2.14, 0.14, 0.0},
    {35.15, 17.68, 6.34, 0.8, 0.03, 0.0},
    {20.2, 7.69, 1.97, 0.16, 0.0, 0.0},
    {9.15, 2.41, 0.43, 0.02, 0.0, 0.0},
    {4.9, 0.98, 0.14, 0.0, 0.0, 0.0},
}};

const BaseRateTable& TableFor(BaseRateKind kind)
{
    switch (kind) {
    case BaseRateKind::LowScores:
        return LowScoreRates;
    case BaseRateKind::Deviations:
        return DeviationRates;
    case BaseRateKind::Differences:
        // Leaves the switch for the final return, so every path returns a table without a default
        // label.
        break;
    }
    return DifferenceRates;
}

} // namespace

double BaseRatePercent(BaseRateKind kind, AbnormalityCriterion criterion, int count)
{
    // Columns start at count 1, hence the minus one; a count of 0 has no column. Differences under
    // criterion 4 with count 2 reads row 4, column 1: 7.69.
    return TableFor(kind)[criterion.itemIndex()][count - 1];
}
