#pragma once

#include "AbnormalityCriterion.h"

// Which count a base rate belongs to.
enum class BaseRateKind { LowScores, Deviations, Differences };

// Percentage of the normal population expected to show `count` or more abnormal
// results of `kind` under `criterion`. Valid counts: 1..4 for LowScores and
// Deviations, 1..6 for Differences. The values are Monte Carlo estimates built from
// the normative intercorrelations of the four Indices.
double BaseRatePercent(BaseRateKind kind, AbnormalityCriterion criterion, int count);
