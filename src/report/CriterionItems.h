#pragma once

#include <array>

// The choices of the worksheet's criterion group (0..6) and basis group (0..1), as
// their items read.
inline constexpr std::array<const char*, 7> CriterionItemTexts = {
    "25% of normal population", "15.87% of normal population (corresponds to one SD)",
    "15% of normal population", "10% of normal population",
    "5% of normal population",  "2% of normal population",
    "1% of normal population",
};

inline constexpr std::array<const char*, 2> BasisItemTexts = {
    "Pairwise comparisons of Indices",
    "Comparison to individuals' mean Index score",
};
