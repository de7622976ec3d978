#pragma once

#include "AbnormalityCriterion.h"

#include <cmath>

// The one judgement of abnormality, made of a case's results by the analysis and of every
// simulated person by the base-rate simulation, so that a base rate counts exactly what the
// analysis counts.

inline bool IsAbnormallyLow(double z, const CriterionDefinition& criterion)
{
    return z < criterion.lowCutoff;
}

// A deviation's or a difference's size in units of its spread, whatever its sign.
inline double StandardizedSize(double value, double spread)
{
    return std::fabs(value) / spread;
}

inline bool IsAbnormallyLarge(double standardizedSize, const CriterionDefinition& criterion)
{
    return standardizedSize > criterion.criticalValue;
}
