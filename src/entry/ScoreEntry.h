#pragma once

#include <array>
#include <string>
#include <string_view>

// Reading and checking the four Index score fields: the rules Compute applies, free of
// any window so that the command-line tools apply the same ones.

// The caption of score field `index`'s label, which names the field in messages:
// "Verbal Comprehension Index score:" for VC.
std::string ScoreFieldCaption(int index);

inline constexpr int MaxScoreLength = 6;
// The lines of the warnings for a field that cannot be read.
inline constexpr const char* InputErrorLine = "INPUT ERROR";
inline constexpr const char* NotEnteredLine = "Data have not been entered in this field.";
inline constexpr const char* NumericOnlyLine = "Enter numeric data only.";
inline constexpr const char* RejectedKeyMessage = "INPUT ERROR\r\rEnter numeric data only.";
inline constexpr const char* OverlongInputMessage = "Maximum length of input is 6 characters.";

// Whether a typed character may enter a score field: backspace, tab, carriage return,
// minus, point and digits.
bool NumericKeyFilter(char32_t key);

// `base` multiplied by itself `count` times; 1 when `count` is 0 or less.
double IntPower(int base, int count);

// The outcome of reading one field; `message` is the warning to show when `inputError`.
struct ScoreReading {
    double value = 0.0;
    bool inputError = false;
    std::string message;
};

// Reads a score: an optional leading minus, digits with at most one point, blanks
// anywhere else ignored. Digits accumulate one by one, each fraction digit at its
// exact place value. An entry with no digits reads as zero.
ScoreReading ReadScoreField(std::string_view fieldText, std::string_view labelCaption);

// The outcome of a range check; `message` is the warning to show when it did not pass.
struct RangeCheck {
    bool passed = true;
    std::string message;
};

// "50 to 150" for VC.
std::string ScoreRangeText(int index);

inline bool InScoreRange(double value, double lowest, double highest)
{
    return value >= lowest && value <= highest;
}

// Passes `value` from `lowest` to `highest`; else the warning names the field, the value
// and, in `validRange`'s words, the range. Whoever makes `validRange` for every score may ask
// InScoreRange first.
RangeCheck CheckScoreRange(std::string_view labelCaption, double value, double lowest,
                           double highest, std::string_view validRange);
RangeCheck CheckIndexRange(std::string_view labelCaption, double value);           // VC, PO, WM
RangeCheck CheckProcessingSpeedRange(std::string_view labelCaption, double value); // PS

// Reads and checks the four fields in order VC, PO, WM, PS and stops at the first
// failure, naming the field (0..3) and its warning.
struct ScoreValidation {
    std::array<double, 4> scores{};
    int failedField = -1;
    std::string message;

    bool passed() const { return failedField < 0; }
};

ScoreValidation ValidateScoreFields(const std::array<std::string, 4>& fieldTexts);
