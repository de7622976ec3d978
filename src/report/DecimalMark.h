#pragma once

#include <string>

// The decimal separator of the user's regional settings (LC_ALL, LC_NUMERIC, LANG),
// read without changing the process locale; a full stop where none is set.
std::string RegionalDecimalMark();
