/*
 * Takes one case of a batch from text cells to an analysed result, or to the first error found.
 * Scores are checked before the criterion and the basis, and each failure returns at once, so the
 * analysis runs only on a complete input.
 */
#include "BatchCaseCheck.h"

#include "entry/BatteryScoreEntry.h"
#include "entry/MessageLine.h"
#include "entry/NotesFile.h"

#include <charconv>
#include <optional>

namespace {

std::optional<AbnormalityCriterion> ReadCriterion(const std::string& text)
{
    int criterion = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, criterion);
    // The number must fill the whole cell: "2 " stops early and is refused, as is "+2". Whether a
    // number such as 7 is in range is left to FromItemIndex.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return AbnormalityCriterion::FromItemIndex(criterion);
}

// By its keyword or its item index.
std::optional<DeviationBasis> ReadBasis(const std::string& text)
{
    // The index must match as written, so "01" is refused here although it reads as 1 for a
    // criterion.
    for (const DeviationBasis basis :
         {DeviationBasis::PairwiseComparisons, DeviationBasis::ComparisonToMean})
        if (text == BasisKeywords[ItemIndex(basis)] || text == std::to_string(ItemIndex(basis)))
            return basis;
    return std::nullopt;
}

} // namespace

CheckedCase CheckBatchCase(const BatchCase& batchCase, const BatchDefaults& defaults,
                           const Battery& battery, const BatteryNorms& norms)
{
    CheckedCase checked;
    const BatteryScoreValidation validation =
        ValidateBatteryScoreFields(battery, batchCase.scoreTexts);
    if (!validation.passed()) {
        checked.error = MessageLine(validation.message);
        return checked;
    }
    CaseInput& input = checked.input;
    input.scores = validation.scores;
    // The defaults go in first, so a missing column and an empty cell both leave them standing.
    input.criterion = defaults.criterion;
    input.basis = defaults.basis;
    if (batchCase.criterionText && !batchCase.criterionText->empty()) {
        const std::optional<AbnormalityCriterion> criterion =
            ReadCriterion(*batchCase.criterionText);
        if (!criterion) {
            // The error quotes the cell as it was read, and the result stays default-constructed.
            checked.error = "criterion \"" + *batchCase.criterionText +
                            "\" is not one of 0, 1, 2, 3, 4, 5 and 6";
            return checked;
        }
        input.criterion = *criterion;
    }
    if (batchCase.basisText && !batchCase.basisText->empty()) {
        const std::optional<DeviationBasis> basis = ReadBasis(*batchCase.basisText);
        if (!basis) {
            checked.error =
                "basis \"" + *batchCase.basisText + "\" is not one of pairwise, mean, 0 and 1";
            return checked;
        }
        input.basis = *basis;
    }
    // The notes must be in place before the analysis, which takes the whole input.
    input.notes = SplitNotesLines(batchCase.id);
    checked.result = AnalyseCase(battery, norms, input);
    return checked;
}
