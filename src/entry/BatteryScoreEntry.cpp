#include "BatteryScoreEntry.h"

#include "ScoreEntry.h"

#include "battery/ShortestText.h"

#include <algorithm>

namespace {

std::string ValidRange(const Battery& battery, const BatteryIndex& index)
{
    return "The valid range for " + battery.name + " " + index.name + " Index scores is " +
           ShortestText(index.lowest) + " to " + ShortestText(index.highest) + " ";
}

} // namespace

std::string BatteryFieldCaption(const Battery& battery, int index)
{
    return battery.indices[index].name + " Index score:";
}

BatteryScoreValidation ValidateBatteryScoreFields(const Battery& battery,
                                                  const std::vector<std::string>& fieldTexts)
{
    BatteryScoreValidation validation;
    if (IsWais3(battery)) {
        std::array<std::string, IndexCount> texts;
        std::copy(fieldTexts.begin(), fieldTexts.end(), texts.begin());
        const ScoreValidation wais3 = ValidateScoreFields(texts);
        validation.failedField = wais3.failedField;
        validation.message = wais3.message;
        if (wais3.passed())
            validation.scores.assign(wais3.scores.begin(), wais3.scores.end());
        return validation;
    }
    for (int field = 0; field < battery.indexCount(); ++field) {
        const BatteryIndex& index = battery.indices[field];
        const std::string caption = BatteryFieldCaption(battery, field);
        const ScoreReading reading = ReadScoreField(fieldTexts[field], caption);
        const bool inRange = InScoreRange(reading.value, index.lowest, index.highest);
        const RangeCheck range = reading.inputError || inRange
                                     ? RangeCheck{}
                                     : CheckScoreRange(caption, reading.value, index.lowest,
                                                       index.highest, ValidRange(battery, index));
        if (reading.inputError || !range.passed) {
            validation.failedField = field;
            validation.message = reading.inputError ? reading.message : range.message;
            validation.scores.clear();
            return validation;
        }
        validation.scores.push_back(reading.value);
    }
    return validation;
}
