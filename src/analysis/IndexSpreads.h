#pragma once

#include "Indices.h"

#include <array>

// Standard deviation, in z units, of each Index's deviation from the mean of the four z-scores.
inline constexpr std::array<double, IndexCount> DeviationSD = {0.528, 0.5037, 0.5374, 0.6031};

// Variance, in z units, of the difference between the two z-scores of each pair; the
// analysis takes the square roots afresh for every case.
inline constexpr std::array<double, PairCount> DifferenceVariance = {0.66, 0.70, 0.94,
                                                                     0.74, 0.80, 0.90};
