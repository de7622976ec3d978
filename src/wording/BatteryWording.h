#pragma once

#include <string>
#include <string_view>

// The worksheet's words for a battery other than the WAIS-III: its Battery menu, the
// battery kept for the next start, and the progress of its base rates.

// The menu's items carry their access keys after an ampersand, as Qt marks them.
inline constexpr const char* BatteryMenuCaption = "Battery";
inline constexpr const char* OpenBatteryItem = "&Open Battery File...";
inline constexpr const char* MatrixEntryItem = "&Matrix Entry...";
inline constexpr const char* Wais3Item = "Built-in &WAIS-III";
// A checkable item, beneath the others: whether each report adds those analyses.
inline constexpr const char* ReliabilityAnalysesItem = "&Reliability and Profile Analyses";
// Told to screen readers, since nothing on the worksheet shows that the menu is there.
inline constexpr const char* BatteryMenuHint =
    "F10 opens the Battery menu: open a battery file, enter a battery in Matrix Entry, go "
    "back to the built-in WAIS-III, or turn the reliability and profile analyses on or off.";

// The battery in use is kept under this name beside the state file, and named so when it
// can no longer be read.
inline constexpr const char* KeptBatteryFileName = "battery.brelvox.toml";

// The file's name and, after an empty line, why it cannot be used.
inline constexpr const char* UnusableBatteryPattern = "The battery file %1 cannot be used.\r\r%2";
std::string UnusableBatteryMessage(std::string_view fileName, std::string_view problem);

// The worksheet's description with a battery in use (BatteryWorksheetDescriptionPattern).
std::string BatteryWorksheetDescription(std::string_view batteryName);

inline constexpr const char* NormsProgressCaption = "Base rates";
inline constexpr const char* NormsProgressPattern = "Computing the base rates of %1...";
std::string NormsProgressLabel(std::string_view batteryName);
// Told when the page's computation of the base rates fails without a message of its own.
// Shown by the error display, which ends it with a full stop.
inline constexpr const char* NormsFailureMessage = "The base rates could not be computed";
// A computation of the base rates that ends sooner than this shows no progress at all.
inline constexpr int NormsProgressDelayMs = 400;
