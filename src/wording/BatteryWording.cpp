/*
 * Puts the names of files and batteries into the patterns of the battery texts.
 */
#include "BatteryWording.h"

#include "TextPattern.h"
#include "WorksheetDescription.h"

std::string UnusableBatteryMessage(std::string_view fileName, std::string_view problem)
{
    return FillPattern(UnusableBatteryPattern, {fileName, problem});
}

std::string NormsProgressLabel(std::string_view batteryName)
{
    return FillPattern(NormsProgressPattern, {batteryName});
}

std::string BatteryWorksheetDescription(std::string_view batteryName)
{
    // The pattern names the battery twice; the one argument fills both places.
    return FillPattern(BatteryWorksheetDescriptionPattern(), {batteryName});
}
