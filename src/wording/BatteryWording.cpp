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
    constexpr std::string_view Wais3 = "WAIS-III";
    std::string text = WorksheetDescription;
    for (std::size_t at = text.find(Wais3); at != std::string::npos;
         at = text.find(Wais3, at + batteryName.size()))
        text.replace(at, Wais3.size(), batteryName);
    return text;
}
