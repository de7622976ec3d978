#pragma once

#include "analysis/Battery.h"
#include "analysis/BatteryNorms.h"

// The battery whose scores the page's worksheet takes: the built-in WAIS-III until a
// battery file or Matrix Entry gives another, which only the battery module reads.
Battery& BatteryInUse();

// The norms of the battery in use, and whether they are there without a computation. The
// core module, which reads no battery, has only the WAIS-III's fixed norms
// (Wais3NormsInUse.cpp) and so none of the simulation's code; the battery module has those
// of any battery, kept once computed (BatteryNormsInUse.cpp).
const BatteryNorms& NormsInUse();
bool HasNormsInUse();
