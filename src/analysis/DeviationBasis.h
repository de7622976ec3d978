#pragma once

#include <array>

// What the report judges differences by; the analysis computes both. The values are the
// item indices of the worksheet's list of them.
enum class DeviationBasis { PairwiseComparisons = 0, ComparisonToMean = 1 };

// The worksheet's choice at start-up, and the choice wherever none is made.
inline constexpr DeviationBasis DefaultBasis = DeviationBasis::ComparisonToMean;

// The two choices as the worksheet lists them, in item order.
inline constexpr std::array<const char*, 2> BasisItemTexts = {
    "Pairwise comparisons of Indices",
    "Comparison to individuals' mean Index score",
};

// The short names the command line and batch files give them, in item order.
inline constexpr std::array<const char*, 2> BasisKeywords = {"pairwise", "mean"};

constexpr int ItemIndex(DeviationBasis basis)
{
    return static_cast<int>(basis);
}
