/*
 * Builds the CSV results table of a batch run: one function gives the header names, the other
 * appends a single case's record to a string. Both spell out the same column order separately, so
 * a column added, moved or dropped in one must change in the other and in the count that pads a
 * failed case. A small writer object puts the commas between fields and ends the record. Extended
 * columns sit between the base rates and the file's own extra columns.
 */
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
    // The terms follow the header's order, from scores, criterion and basis to the three counts
    // and three base rates. With 4 Indices and 6 pairs this is 4 + 2 + 4 + 1 + 4 + 4 + 6 + 6 + 3 +
    // 3 = 37.
    return k + 2 + k + 1 + k + k + pairs + pairs + 3 + 3;
}

std::string PairName(const Battery& battery, const IndexPair& pair)
{
    return battery.indices[pair.first].abbreviation + "_" +
           battery.indices[pair.second].abbreviation;
}

// Each field, numbers included, follows a comma; the record's first field does not.
class RecordFields {
public:
    explicit RecordFields(std::string& csv) : m_csv(csv) {}

    void text(std::string_view field)
    {
        separate();
        AppendCsvField(m_csv, field);
    }

    void texts(const std::vector<std::string>& fields)
    {
        for (const std::string& field : fields)
            text(field);
    }

    void number(double value)
    {
        separate();
        AppendCsvNumber(m_csv, value);
    }

    void numbers(const std::vector<double>& values)
    {
        for (const double value : values)
            number(value);
    }

    // Empty where the count is 0: the report prints no looked-up rate there.
    void baseRate(const BatteryNorms& norms, BaseRateKind kind, AbnormalityCriterion criterion,
                  int count)
    {
        // Either way one field is written, so the columns after it keep their places.
        if (count > 0)
            number(norms.BaseRatePercent(kind, criterion, count));
        else
            text({});
    }

    // The flag m_any stays set, so each record needs a new object; a second record from this one
    // would begin with a comma.
    void end() { m_csv += "\r\n"; }

private:
    void separate()
    {
        // The comma depends on a field having been written, not on its text, so an empty first
        // field still gets one after it.
        if (m_any)
            m_csv += ',';
        m_any = true;
    }

    // The caller's string, which must outlive this object; text already in it stays in front.
    std::string& m_csv;
    bool m_any = false;
};

} // namespace

std::vector<std::string> ResultColumnNames(const std::vector<std::string>& extraNames,
                                           const Battery& battery, bool extended)
{
    std::vector<std::string> names = {"id"};
    const auto perIndex = [&](const std::string& suffix) {
        for (const BatteryIndex& index : battery.indices)
            names.push_back(index.abbreviation + suffix);
    };
    // Values are written by position, so the differences in a result must follow this same order
    // of pairs.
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

void AppendResultRecord(std::string& csv, const BatchCase& batchCase, const CheckedCase& checked,
                        const Battery& battery, const BatteryNorms& norms, bool extended,
                        const ExtendedResult* analyses)
{
    RecordFields fields(csv);
    fields.text(batchCase.id);
    if (checked.passed()) {
        const CaseInput& input = checked.input;
        const AnalysisResult& result = checked.result;
        fields.numbers(result.scores);
        // Criterion and basis come from the checked input, not from the case's own texts, so a
        // file without those columns still gets both fields.
        fields.text(FormatInteger(input.criterion.itemIndex(), 1));
        fields.text(BasisKeywords[ItemIndex(input.basis)]);
        fields.numbers(result.percentLower);
        fields.number(result.caseMean);
        fields.numbers(result.deviations);
        fields.numbers(result.deviationPercents);
        fields.numbers(result.differences);
        fields.numbers(result.differencePercents);
        for (const int count : {result.lowCount, result.deviationCount, result.differenceCount})
            fields.text(FormatInteger(count, 1));
        fields.baseRate(norms, BaseRateKind::LowScores, input.criterion, result.lowCount);
        fields.baseRate(norms, BaseRateKind::Deviations, input.criterion, result.deviationCount);
        fields.baseRate(norms, BaseRateKind::Differences, input.criterion, result.differenceCount);
        // The pointer is followed only here, so null will do for a failed case or when extended is
        // off.
        if (extended)
            fields.texts(ExtendedFields(*analyses, battery));
    } else {
        // The scores as the file gives them, so that the row shows what to mend.
        fields.texts(batchCase.scoreTexts);
        // A failed case is padded to the width of a passed one, or its extra fields and error
        // would slide under the wrong headers. With 37 result columns and 4 score texts, 33 empty
        // fields follow.
        const std::size_t columns = ResultColumnCount(battery) +
                                    (extended ? ExtendedColumnNames(battery).size() : 0);
        for (std::size_t i = batchCase.scoreTexts.size(); i < columns; ++i)
            fields.text({});
    }
    fields.texts(batchCase.extraFields);
    // Written for passed cases too, since the header always ends with this column.
    fields.text(checked.error);
    fields.end();
}
