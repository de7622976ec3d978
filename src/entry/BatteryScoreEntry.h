#pragma once

#include "analysis/Battery.h"

#include <string>
#include <vector>

// Reading and checking a battery's k score fields by the rules of the WAIS-III's four,
// with each Index's own range.

// "<Index name> Index score:", the caption that names the field in messages.
std::string BatteryFieldCaption(const Battery& battery, int index);

// The scores in Index order, or the first field (0..k-1) that failed and its warning.
struct BatteryScoreValidation {
    std::vector<double> scores;
    int failedField = -1;
    std::string message;

    bool passed() const { return failedField < 0; }
};

// Expects one text per Index of the battery. The built-in WAIS-III (IsWais3) is read by
// ValidateScoreFields itself, with its messages.
BatteryScoreValidation ValidateBatteryScoreFields(const Battery& battery,
                                                  const std::vector<std::string>& fieldTexts);
