#pragma once

#include <array>

// The four WAIS-III Indices, in the order every array over Indices follows.
enum IndexPosition { VC = 0, PO = 1, WM = 2, PS = 3 };
inline constexpr int IndexCount = 4;
inline constexpr int PairCount = 6;
inline constexpr int CriterionCount = 7;

inline constexpr std::array<const char*, IndexCount> IndexAbbreviations = {"VC", "PO", "WM", "PS"};

struct IndexPair {
    int first;
    int second;
};

// Every array over pairs follows this order; a difference is first minus second.
inline constexpr std::array<IndexPair, PairCount> IndexPairs = {
    {{VC, PO}, {VC, WM}, {VC, PS}, {PO, WM}, {PO, PS}, {WM, PS}}};

// One-tailed cut-off for an abnormally low z-score, and the two-tailed critical
// value for a standardized deviation or difference.
struct CriterionCutoffs {
    double lowCutoff;
    double criticalValue;
};

// Indexed by the abnormality criterion 0..6: 25%, 15.87% (one SD), 15%, 10%, 5%, 2%, 1%.
inline constexpr std::array<CriterionCutoffs, CriterionCount> CriterionTable = {{
    {-0.67449, 1.150349},
    {-1.0, 1.40961},
    {-1.0364334, 1.4395315},
    {-1.281552, 1.644854},
    {-1.644854, 1.959964},
    {-2.053749, 2.326348},
    {-2.326348, 2.575829},
}};

// Standard deviation, in z units, of each Index's deviation from the mean of the four z-scores.
inline constexpr std::array<double, IndexCount> DeviationSD = {0.528, 0.5037, 0.5374, 0.6031};

// Variance, in z units, of the difference between the two z-scores of each pair.
inline constexpr std::array<double, PairCount> DifferenceVariance = {0.66, 0.70, 0.94,
                                                                     0.74, 0.80, 0.90};
