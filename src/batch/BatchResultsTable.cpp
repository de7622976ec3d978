#include "BatchResultsTable.h"

#include "CsvWriting.h"

#include "analysis/BaseRates.h"
#include "analysis/Indices.h"
#include "report/NumberFormat.h"

#include <array>

namespace {

// Columns from the first score up to the last base rate.
constexpr std::size_t ResultColumnCount = 4 + 2 + 4 + 1 + 4 + 4 + 6 + 6 + 3 + 3;

std::string PairName(const IndexPair& pair)
{
    return std::string(IndexNames[pair.first].abbreviation) + "_" +
           IndexNames[pair.second].abbreviation;
}

template <std::size_t N>
void AppendNumbers(std::vector<std::string>& fields, const std::array<double, N>& values)
{
    for (const double value : values)
        fields.push_back(CsvNumber(value));
}

// Empty where the count is 0: the report prints no looked-up rate there.
std::string BaseRateField(BaseRateKind kind, AbnormalityCriterion criterion, int count)
{
    return count > 0 ? CsvNumber(BaseRatePercent(kind, criterion, count)) : std::string();
}

} // namespace

std::vector<std::string> ResultColumnNames(const std::vector<std::string>& extraNames)
{
    std::vector<std::string> names = {"id"};
    const auto perIndex = [&](const std::string& suffix) {
        for (const IndexName& index : IndexNames)
            names.push_back(index.abbreviation + suffix);
    };
    const auto perPair = [&](const std::string& suffix) {
        for (const IndexPair& pair : IndexPairs)
            names.push_back(PairName(pair) + suffix);
    };
    perIndex("");
    names.insert(names.end(), {"criterion", "basis"});
    perIndex("_percentLower");
    names.push_back("caseMean");
    perIndex("_deviation");
    perIndex("_deviationPercent");
    perPair("_difference");
    perPair("_differencePercent");
    names.insert(names.end(), {"lowCount", "deviationCount", "differenceCount", "lowBaseRate",
                               "deviationBaseRate", "differenceBaseRate"});
    names.insert(names.end(), extraNames.begin(), extraNames.end());
    names.push_back("error");
    return names;
}

std::vector<std::string> ResultFields(const BatchCase& batchCase, const CheckedCase& checked)
{
    std::vector<std::string> fields = {batchCase.id};
    if (checked.passed()) {
        const CaseInput& input = checked.input;
        const AnalysisResult& result = checked.result;
        AppendNumbers(fields, result.scores);
        fields.push_back(FormatInteger(input.criterion.itemIndex(), 1));
        fields.push_back(BasisKeywords[ItemIndex(input.basis)]);
        AppendNumbers(fields, result.percentLower);
        fields.push_back(CsvNumber(result.caseMean));
        AppendNumbers(fields, result.deviations);
        AppendNumbers(fields, result.deviationPercents);
        AppendNumbers(fields, result.differences);
        AppendNumbers(fields, result.differencePercents);
        for (const int count : {result.lowCount, result.deviationCount, result.differenceCount})
            fields.push_back(FormatInteger(count, 1));
        fields.push_back(BaseRateField(BaseRateKind::LowScores, input.criterion, result.lowCount));
        fields.push_back(
            BaseRateField(BaseRateKind::Deviations, input.criterion, result.deviationCount));
        fields.push_back(
            BaseRateField(BaseRateKind::Differences, input.criterion, result.differenceCount));
    } else {
        // The scores as the file gives them, so that the row shows what to mend.
        fields.insert(fields.end(), batchCase.scoreTexts.begin(), batchCase.scoreTexts.end());
        fields.resize(1 + ResultColumnCount);
    }
    fields.insert(fields.end(), batchCase.extraFields.begin(), batchCase.extraFields.end());
    fields.push_back(checked.error);
    return fields;
}
