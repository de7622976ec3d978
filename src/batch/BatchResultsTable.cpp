#include "BatchResultsTable.h"

#include "CsvWriting.h"
#include "ExtendedColumns.h"

#include "report/NumberFormat.h"

namespace {

// Columns from the first score up to the last base rate.
std::size_t ResultColumnCount(const Battery& battery)
{
    const auto k = static_cast<std::size_t>(battery.indexCount());
    const auto pairs = static_cast<std::size_t>(battery.pairCount());
    return k + 2 + k + 1 + k + k + pairs + pairs + 3 + 3;
}

std::string PairName(const Battery& battery, const IndexPair& pair)
{
    return battery.indices[pair.first].abbreviation + "_" +
           battery.indices[pair.second].abbreviation;
}

void AppendNumbers(std::vector<std::string>& fields, const std::vector<double>& values)
{
    for (const double value : values)
        fields.push_back(CsvNumber(value));
}

// Empty where the count is 0: the report prints no looked-up rate there.
std::string BaseRateField(const BatteryNorms& norms, BaseRateKind kind,
                          AbnormalityCriterion criterion, int count)
{
    return count > 0 ? CsvNumber(norms.BaseRatePercent(kind, criterion, count)) : std::string();
}

} // namespace

std::vector<std::string> ResultColumnNames(const std::vector<std::string>& extraNames,
                                           const Battery& battery, bool extended)
{
    std::vector<std::string> names = {"id"};
    const auto perIndex = [&](const std::string& suffix) {
        for (const BatteryIndex& index : battery.indices)
            names.push_back(index.abbreviation + suffix);
    };
    const std::vector<IndexPair> pairs = BatteryPairs(battery.indexCount());
    const auto perPair = [&](const std::string& suffix) {
        for (const IndexPair& pair : pairs)
            names.push_back(PairName(battery, pair) + suffix);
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
    if (extended) {
        const std::vector<std::string> extendedNames = ExtendedColumnNames(battery);
        names.insert(names.end(), extendedNames.begin(), extendedNames.end());
    }
    names.insert(names.end(), extraNames.begin(), extraNames.end());
    names.push_back("error");
    return names;
}

std::vector<std::string> ResultFields(const BatchCase& batchCase, const CheckedCase& checked,
                                      const Battery& battery, const BatteryNorms& norms,
                                      const ExtendedAnalyser* extended)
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
        fields.push_back(
            BaseRateField(norms, BaseRateKind::LowScores, input.criterion, result.lowCount));
        fields.push_back(
            BaseRateField(norms, BaseRateKind::Deviations, input.criterion, result.deviationCount));
        fields.push_back(BaseRateField(norms, BaseRateKind::Differences, input.criterion,
                                       result.differenceCount));
        if (extended) {
            const std::vector<std::string> more =
                ExtendedFields(extended->analyse(result.scores), battery);
            fields.insert(fields.end(), more.begin(), more.end());
        }
    } else {
        // The scores as the file gives them, so that the row shows what to mend.
        fields.insert(fields.end(), batchCase.scoreTexts.begin(), batchCase.scoreTexts.end());
        fields.resize(1 + ResultColumnCount(battery) +
                      (extended ? ExtendedColumnNames(battery).size() : 0));
    }
    fields.insert(fields.end(), batchCase.extraFields.begin(), batchCase.extraFields.end());
    fields.push_back(checked.error);
    return fields;
}
