/*
 * Makes the built-in WAIS-III norms the ones in use, unconditionally.
 */
#include "BatteryInUse.h"

const BatteryNorms& NormsInUse()
{
    return Wais3Norms();
}

bool HasNormsInUse()
{
    return true;
}
