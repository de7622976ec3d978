#pragma once

#include "analysis/Battery.h"
#include "analysis/BatteryNorms.h"

#include <cmath>

// Three Indices on a scale of mean 10 and SD 3, every correlation 0.5, so that the spreads
// are known by hand: each deviation's sqrt(1/3), each difference's 1.
inline Battery TrioBattery()
{
    Battery trio;
    trio.name = "Trio";
    trio.mean = 10;
    trio.sd = 3;
    trio.indices = {{"Alpha", "AL", 1, 19}, {"Beta", "BE", 1, 19}, {"Gamma", "GA", 1, 19}};
    trio.correlations = {{0.5}, {0.5, 0.5}};
    return trio;
}

// The trio's spreads, without base-rate tables: for what reads the analysis alone.
inline BatteryNorms TrioSpreads()
{
    BatteryNorms norms;
    norms.deviationSD.assign(3, std::sqrt(1.0 / 3.0));
    norms.differenceVariance.assign(3, 1.0);
    return norms;
}
