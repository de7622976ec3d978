#pragma once

#include "MatrixNorms.h"

// Fills the three base-rate tables and the method line of `norms`, whose spreads are set,
// by simulating the population under the multivariate normal with the battery's matrix.
void SimulateBaseRates(const Battery& battery, BatteryNorms& norms, const NormsProgress& progress);
