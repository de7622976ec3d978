/*
 * Takes score fields from text to a checked number. ValidateScoreFields leads each field through
 * ReadScoreField and then through the range check for its position, and the first failure ends the
 * run with its message. The range checks rest on InScoreRange and build their texts only for a
 * score that fails. A result object that is left at its defaults means success.
 */
#include "ScoreEntry.h"

#include "analysis/Indices.h"
#include "report/NumberFormat.h"

#include <cmath>

namespace {

std::string RangeMessage(std::string_view caption, double value, std::string_view validRange)
{
    // The fields accept only a point as decimal mark, so the message shows one too.
    return std::string(InputErrorLine) + "\r(  " + std::string(caption) + "  " +
           FormatFixed(value, 3, 3, ".") + "  )\r" + std::string(validRange);
}

} // namespace

RangeCheck CheckScoreRange(std::string_view caption, double value, double lowest, double highest,
                           std::string_view validRange)
{
    if (InScoreRange(value, lowest, highest))
        return {};
    return {false, RangeMessage(caption, value, validRange)};
}

std::string ScoreFieldCaption(int index)
{
    return std::string(IndexNames[index].name) + " Index score:";
}

std::string ScoreRangeText(int index)
{
    return std::to_string(ScoreRanges[index].lowest) + " to " +
           std::to_string(ScoreRanges[index].highest);
}

bool NumericKeyFilter(char32_t key)
{
    // A comma is refused here as it is in ReadScoreField. A blank is refused only as a key: the
    // reader skips blanks that arrive by another way.
    return key == 8 || key == 9 || key == 13 || key == '-' || key == '.' ||
           (key >= '0' && key <= '9');
}

double IntPower(int base, int count)
{
    double power = 1.0;
    for (int i = 0; i < count; ++i) {
        // The early stop below asks for a positive base because the infinity of a negative one
        // still changes sign with each further factor.
        power *= base;
        // Past the largest double the power stays infinite: stopping there keeps a pasted
        // field of thousands of fraction digits from costing time quadratic in its length.
        if (std::isinf(power) && base > 0)
            break;
    }
    return power;
}

ScoreReading ReadScoreField(std::string_view fieldText, std::string_view labelCaption)
{
    ScoreReading reading;
    if (fieldText.empty()) {
        reading.inputError = true;
        reading.message = std::string(InputErrorLine) + "\r\r(  " + std::string(labelCaption) +
                          "  )\r\r" + NotEnteredLine;
        return reading;
    }

    double value = 0.0;
    bool negative = false;
    bool inFraction = false;
    int fractionPlace = 0;
    bool valid = true;
    // The first bad character ends the loop. A minus counts only at position 0, so "5-" and " -5"
    // are both invalid.
    for (std::size_t position = 0; position < fieldText.size() && valid; ++position) {
        const char c = fieldText[position];
        if (c == ' ') {
            continue;
        } else if (c == '-') {
            if (position == 0)
                negative = true;
            else
                valid = false;
        } else if (c == '.') {
            if (inFraction) {
                valid = false;
            } else {
                inFraction = true;
                fractionPlace = 1;
            }
        } else if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            // Place values count from 1 after the point: "12.5" goes 1, 12, then 12 + 5 / 10 =
            // 12.5. Once the power is infinite, further digits add zero.
            if (inFraction)
                value = value + digit / IntPower(10, fractionPlace++);
            else
                value = value * 10 + digit;
        } else {
            valid = false;
        }
    }

    if (!valid) {
        reading.inputError = true;
        reading.message = std::string(InputErrorLine) + "\r(  " + std::string(labelCaption) + "  " +
                          std::string(fieldText) + "  )\r\r" + NumericOnlyLine;
    }
    // The value is set even for invalid text, from the digits before the bad character, so callers
    // must look at `inputError` first.
    reading.value = negative ? -value : value;
    return reading;
}

// The message is made only for a score out of range: a batch checks millions of scores.
RangeCheck CheckIndexRange(std::string_view labelCaption, double value)
{
    // VC's limits serve for PO and WM as well; only PS is checked against its own.
    if (InScoreRange(value, ScoreRanges[VC].lowest, ScoreRanges[VC].highest))
        return {};
    return CheckScoreRange(labelCaption, value, ScoreRanges[VC].lowest, ScoreRanges[VC].highest,
                           "The valid range for WAIS-III Index scores is " + ScoreRangeText(VC) +
                               " ");
}

RangeCheck CheckProcessingSpeedRange(std::string_view labelCaption, double value)
{
    if (InScoreRange(value, ScoreRanges[PS].lowest, ScoreRanges[PS].highest))
        return {};
    return CheckScoreRange(labelCaption, value, ScoreRanges[PS].lowest, ScoreRanges[PS].highest,
                           "The valid range for WAIS-III Processing Speed Index scores is " +
                               ScoreRangeText(PS) + "  ");
}

ScoreValidation ValidateScoreFields(const std::array<std::string, 4>& fieldTexts)
{
    // Built once, on the first call, and kept for later ones. The order must match the field
    // positions 0 to 3, which index this array.
    static const std::array<std::string, IndexCount> captions = {
        ScoreFieldCaption(VC), ScoreFieldCaption(PO), ScoreFieldCaption(WM), ScoreFieldCaption(PS)};
    ScoreValidation validation;
    for (int field = 0; field < 4; ++field) {
        const std::string& caption = captions[field];
        const ScoreReading reading = ReadScoreField(fieldTexts[field], caption);
        if (reading.inputError) {
            validation.failedField = field;
            validation.message = reading.message;
            return validation;
        }
        const RangeCheck range = field < 3 ? CheckIndexRange(caption, reading.value)
                                           : CheckProcessingSpeedRange(caption, reading.value);
        if (!range.passed) {
            validation.failedField = field;
            validation.message = range.message;
            return validation;
        }
        // Stored only after both checks, so on a failure the scores before the failed field are
        // filled in and the rest stay 0.
        validation.scores[field] = reading.value;
    }
    return validation;
}
