/*
 * Keeps the battery in one function-local static, built on the first call; callers replace it by
 * assigning through the reference.
 */
#include "BatteryInUse.h"

Battery& BatteryInUse()
{
    static Battery battery = Wais3Battery();
    return battery;
}
