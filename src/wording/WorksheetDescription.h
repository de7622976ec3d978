#pragma once

#include <string>

// The worksheet's introductory text: where the method comes from, what the program
// reports, and where to go next. With the built-in WAIS-III:
const std::string& WorksheetDescription();

// With another battery in use, %1 standing for its name: the method keeps its origin in
// the WAIS-III, and is said to be applied here to the battery's own ranges and
// correlations, from which its base rates are simulated.
const std::string& BatteryWorksheetDescriptionPattern();
