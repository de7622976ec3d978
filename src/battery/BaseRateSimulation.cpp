#include "BaseRateSimulation.h"

void SimulateBaseRates(const Battery& battery, BatteryNorms& norms, const NormsProgress& progress)
{
    (void)progress;
    for (int c = 0; c < CriterionCount; ++c) {
        norms.lowPercents[c].assign(battery.indexCount(), 0.0);
        norms.deviationPercents[c].assign(battery.indexCount(), 0.0);
        norms.differencePercents[c].assign(battery.pairCount(), 0.0);
    }
}
