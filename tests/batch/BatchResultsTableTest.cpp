/*
 * Checks that the batch results table keeps names and fields in step and loses nothing of a number
 * when it becomes text. A case goes through CheckBatchCase and AppendResultRecord into CSV text,
 * which ParseCsvRecords splits again, so the tests see what a reader of the table would see.
 * Passed cases are looked up by column name through ResultRow. The failed case is checked by
 * position, because there the place of the empty fields matters.
 */
#include "batch/BatchResultsTable.h"

#include "batch/CsvRecords.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>

namespace {

using Row = std::map<std::string, std::string>;

// The fields of the case's record, as a reader of the table reads them.
std::vector<std::string> RecordFields(const BatchCase& batchCase, const CheckedCase& checked)
{
    std::string csv;
    AppendResultRecord(csv, batchCase, checked);
    const std::vector<CsvRecord> records = ParseCsvRecords(csv);
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that returns one. The next line therefore has to cope with an empty result itself.
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? std::vector<std::string>() : records.front().fields;
}

// Pairs each field with the column name at the same position. extraNames needs one name for each
// of the case's extraFields: WorkedExample has one, so {"group"} gives 40 names for 40 fields,
// while the empty default would give 39 and put "control" under "error".
Row ResultRow(const BatchCase& batchCase, const CheckedCase& checked,
              const std::vector<std::string>& extraNames = {})
{
    const std::vector<std::string> names = ResultColumnNames(extraNames);
    const std::vector<std::string> fields = RecordFields(batchCase, checked);
    EXPECT_EQ(fields.size(), names.size());
    Row row;
    // Stops at the shorter list, so a mismatch is reported by the check above instead of reading
    // past an end.
    for (std::size_t i = 0; i < names.size() && i < fields.size(); ++i)
        row[names[i]] = fields[i];
    return row;
}

double ReadBack(const std::string& text)
{
    // If nothing can be parsed, from_chars leaves the value alone. NaN equals nothing, so the
    // caller's comparison then fails too.
    double value = std::nan("");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "96.25x" would parse as 96.25 but leave end one character
    // short.
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// The scores are text, as a file gives them, in the order VC, PO, WM, PS. Criterion and basis are
// not set here, so the tests see the defaults, which they expect to be "4" and "mean".
BatchCase WorkedExample()
{
    BatchCase c;
    c.id = "P1";
    c.scoreTexts = {"110", "95", "100", "80"};
    c.extraFields = {"control"};
    return c;
}

TEST(BatchResultsTable, ColumnsNameEveryResultInIndexAndPairOrder)
{
    const std::vector<std::string> names = ResultColumnNames({"group"});
    // The file's own columns stand between the last base rate and "error", so "error" stays last
    // however many there are.
    const std::vector<std::string> expected = {"id",
                                               "VC",
                                               "PO",
                                               "WM",
                                               "PS",
                                               "criterion",
                                               "basis",
                                               "VC_percentLower",
                                               "PO_percentLower",
                                               "WM_percentLower",
                                               "PS_percentLower",
                                               "caseMean",
                                               "VC_deviation",
                                               "PO_deviation",
                                               "WM_deviation",
                                               "PS_deviation",
                                               "VC_deviationPercent",
                                               "PO_deviationPercent",
                                               "WM_deviationPercent",
                                               "PS_deviationPercent",
                                               "VC_PO_difference",
                                               "VC_WM_difference",
                                               "VC_PS_difference",
                                               "PO_WM_difference",
                                               "PO_PS_difference",
                                               "WM_PS_difference",
                                               "VC_PO_differencePercent",
                                               "VC_WM_differencePercent",
                                               "VC_PS_differencePercent",
                                               "PO_WM_differencePercent",
                                               "PO_PS_differencePercent",
                                               "WM_PS_differencePercent",
                                               "lowCount",
                                               "deviationCount",
                                               "differenceCount",
                                               "lowBaseRate",
                                               "deviationBaseRate",
                                               "differenceBaseRate",
                                               "group",
                                               "error"};
    EXPECT_EQ(names, expected);
}

TEST(BatchResultsTable, EveryNumberReadsBackAsTheAnalysedDouble)
{
    const BatchCase batchCase = WorkedExample();
    const CheckedCase checked = CheckBatchCase(batchCase, {});
    const AnalysisResult& r = checked.result;
    // Looking up a name that the row lacks gives an empty string, so a check for "" means
    // something only if the column name is spelled exactly.
    Row row = ResultRow(batchCase, checked, {"group"});

    // (110 + 95 + 100 + 80) / 4 = 96.25, which a double holds exactly.
    EXPECT_EQ(row["caseMean"], "96.25");
    // Exact equality on purpose: the text must carry enough digits to give back the same double.
    EXPECT_EQ(ReadBack(row["caseMean"]), r.caseMean);
    for (int i = 0; i < IndexCount; ++i) {
        const std::string index = IndexNames[i].abbreviation;
        EXPECT_EQ(ReadBack(row[index]), r.scores[i]);
        EXPECT_EQ(ReadBack(row[index + "_percentLower"]), r.percentLower[i]);
        EXPECT_EQ(ReadBack(row[index + "_deviation"]), r.deviations[i]);
        EXPECT_EQ(ReadBack(row[index + "_deviationPercent"]), r.deviationPercents[i]);
    }
    for (int k = 0; k < PairCount; ++k) {
        // Builds the name from IndexPairs, the first Index before the second, so a difference
        // written under another pair's column is caught.
        const std::string pair = std::string(IndexNames[IndexPairs[k].first].abbreviation) + "_" +
                                 IndexNames[IndexPairs[k].second].abbreviation;
        EXPECT_EQ(ReadBack(row[pair + "_difference"]), r.differences[k]);
        EXPECT_EQ(ReadBack(row[pair + "_differencePercent"]), r.differencePercents[k]);
    }
    EXPECT_EQ(row["WM_percentLower"], "50") << "exactly 50, not evaluated";
}

TEST(BatchResultsTable, CountsAndBaseRatesWithNoRateWhereTheCountIsZero)
{
    // Worked example, criterion 4: no low score, no deviation, one difference (VC-PS).
    const BatchCase batchCase = WorkedExample();
    Row row = ResultRow(batchCase, CheckBatchCase(batchCase, {}), {"group"});
    EXPECT_EQ(row["criterion"], "4");
    EXPECT_EQ(row["basis"], "mean");
    EXPECT_EQ(row["lowCount"], "0");
    EXPECT_EQ(row["deviationCount"], "0");
    // The differences are 15, 10, 30, 5, 15 and 20 points in size, and only the 30 between VC and
    // PS counts. The largest deviation, 80 - 96.25 = -16.25, does not.
    EXPECT_EQ(row["differenceCount"], "1");
    EXPECT_EQ(row["lowBaseRate"], "");
    EXPECT_EQ(row["deviationBaseRate"], "");
    EXPECT_EQ(row["differenceBaseRate"], "20.2");
    EXPECT_EQ(row["group"], "control");
    EXPECT_EQ(row["error"], "");
}

TEST(BatchResultsTable, FailedCaseKeepsItsIdScoresOtherColumnsAndError)
{
    BatchCase batchCase = WorkedExample();
    // One refused score fails the whole case: the other three are still good, yet none of their
    // results may appear.
    batchCase.scoreTexts[0] = "49";
    const CheckedCase checked = CheckBatchCase(batchCase, {});
    const std::vector<std::string> fields = RecordFields(batchCase, checked);
    // ASSERT, because the fixed offsets below would reach outside a record that is too short.
    ASSERT_EQ(fields.size(), ResultColumnNames({"group"}).size());
    EXPECT_EQ(fields.front(), "P1");
    const std::vector<std::string> scores(fields.begin() + 1, fields.begin() + 5);
    EXPECT_EQ(scores, (std::vector<std::string>{"49", "95", "100", "80"}))
        << "the scores as the file gives them";
    EXPECT_EQ(fields[fields.size() - 2], "control");
    EXPECT_EQ(fields.back(), checked.error);
    // Runs from "criterion" at 5 to "differenceBaseRate" at 37 of the 40 fields. The last two,
    // "group" and "error", are checked above.
    for (std::size_t i = 5; i + 2 < fields.size(); ++i)
        EXPECT_EQ(fields[i], "") << "column " << i;
}

} // namespace
