/*
 * Looks up the norms by whichever battery is in use at the moment of the call.
 */
#include "BatteryInUse.h"

#include "battery/MatrixNorms.h"

const BatteryNorms& NormsInUse()
{
    return CachedBatteryNorms(BatteryInUse());
}

bool HasNormsInUse()
{
    return HasCachedBatteryNorms(BatteryInUse());
}
