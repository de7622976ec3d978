#pragma once

#include "analysis/Battery.h"

#include <string>

// Whether the battery can be analysed: "" when it can, else one message naming the first
// problem found (the Index, the row and column of the cell) in words a clinician can act on.
std::string BatteryProblem(const Battery& battery);
