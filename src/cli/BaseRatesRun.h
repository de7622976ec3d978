#pragma once

#include "analysis/Battery.h"

// Prints every cell of the battery's three base-rate tables to standard output as CSV:
// kind,criterion,count,percent, the percent with two decimals and a point whatever the
// locale. Returns the exit status.
int RunBaseRates(const Battery& battery);
