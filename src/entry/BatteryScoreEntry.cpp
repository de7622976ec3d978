#include "BatteryScoreEntry.h"

#include "ScoreEntry.h"

#include "battery/ShortestText.h"

#include <algorithm>

namespace {

// The WAIS-III's warning names the battery and the Index again under the field's caption
// and shows the score with three decimals; a battery's, whose names can be long, says only
// what the caption does not, and shows the score as typed.
RangeCheck CheckBatteryRange(const std::string& caption, double value, const BatteryIndex& index)
{
    if (InScoreRange(value, index.lowest, index.highest))
        return {};
    return {false, std::string(InputErrorLine) + "\r(  " + caption + "  " + ShortestText(value) +
                       "  )\rThe valid range is " + ShortestText(index.lowest) + " to " +
                       ShortestText(index.highest)};
}

} // namespace

std::string BatteryFieldCaption(const Battery& battery, int index)
{
    return IndexTitle(battery.indices[index].name) + " score:";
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
        const RangeCheck range =
            reading.inputError ? RangeCheck{} : CheckBatteryRange(caption, reading.value, index);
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
