#include "BatteryWording.h"

#include "TextPattern.h"

std::string UnusableBatteryMessage(std::string_view fileName, std::string_view problem)
{
    return FillPattern(UnusableBatteryPattern, {fileName, problem});
}

std::string NormsProgressLabel(std::string_view batteryName)
{
    return FillPattern(NormsProgressPattern, {batteryName});
}
