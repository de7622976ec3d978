/*
 * Checks the text AppendBatteryReport lays out for a battery, from norms, a case's input and the
 * AnalyseCase result made with those same norms and input. Two tests compare whole texts: the
 * general report of the WAIS-III with the built-in one, and an accented battery with its ASCII
 * twin. The other two use long names and look up lines in a LineList, where columns or headings
 * would otherwise run together or over the width.
 */
#include "report/BatteryReport.h"

#include "battery/MatrixNorms.h"
#include "report/ExtendedReport.h"
#include "report/ResultsReport.h"
#include "support/TrioBattery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

TEST(BatteryReport, TheWais3GetsTheBuiltInReportByteForByte)
{
    const Battery wais3 = Wais3Battery();
    // The basis chooses between deviations from the mean and pairwise differences, so one pass
    // alone would leave part of the layout uncompared.
    for (const DeviationBasis basis :
         {DeviationBasis::ComparisonToMean, DeviationBasis::PairwiseComparisons}) {
        CaseInput input;
        input.scores = {110, 95, 100, 80};
        input.basis = basis;
        input.notes = {"P1"};
        PlainReportText builtIn;
        AppendReport(builtIn, "Title", input, AnalyseCase(Wais3Battery(), Wais3Norms(), input),
                     ",");
        const CaseInput general = input;
        PlainReportText battery;
        AppendBatteryReport(battery, "Title", wais3, CachedBatteryNorms(wais3), general,
                            AnalyseCase(wais3, CachedBatteryNorms(wais3), general), ",");
        // Compares the finished texts, so a difference in a blank, a rounding or the decimal comma
        // fails it.
        EXPECT_EQ(battery.text(), builtIn.text());
    }
}

TEST(BatteryReport, LongNamesAndAbbreviationsKeepTheirColumnsApart)
{
    Battery battery;
    battery.name = "Long";
    battery.indices = {{"Visual-Spatial Reasoning and Construction", "VSRC"},
                       {"Auditory Working Memory", "AWM"}};
    // The correlations form a lower triangle without its diagonal: one row of one value for two
    // Indices, rows of one and two values for three.
    battery.correlations = {{0.5}};
    BatteryNorms norms;
    norms.deviationSD = {0.5, 0.5};
    // One value for the single pair, 2 - 2 x 0.5 = 1 in squared standard deviations. The scores 70
    // and 100 differ by -30, two standard deviations of 15, which gives the 4.550% expected below.
    norms.differenceVariance = {1.0};
    // Fills the base rates with fixed round numbers, so the expected " Percentage = 10.00%" is an
    // entry looked up here and not a computed one.
    for (auto* table : {&norms.lowPercents, &norms.deviationPercents})
        for (auto& percents : *table)
            percents = {10.0, 1.0};
    for (auto& percents : norms.differencePercents)
        percents = {5.0};
    norms.methodLine = " Method.";
    const CaseInput input{{70, 100}, {}, DeviationBasis::PairwiseComparisons, {}};
    LineList report;
    AppendBatteryReport(report, "Title", battery, norms, input, AnalyseCase(battery, norms, input),
                        ".");
    // The longest name with " Index" takes 47 columns, and the shorter one is padded to match
    // before its colon. "Score" then starts at column 54, counting from 0, right where the 100
    // starts.
    const std::vector<std::string> expected = {
        "  Visual-Spatial Reasoning and Construction Index:     70                 2.28%",
        "  Auditory Working Memory Index                  :    100                50.00%",
        // The heading's "Score" over the scores, as far on as the longest name needs.
        "  Index" + std::string(47, ' ') + "Score      % obtaining lower score          ",
        " VSRC minus AWM                      -30                          4.550%  ",
        "         VSRC",
        "   AWM   0.50",
        " Method.",
        " Percentage = 10.00%",
    };
    // Looks for whole lines, trailing blanks included, but does not check their order.
    for (const std::string& line : expected)
        EXPECT_NE(std::find(report.lines().begin(), report.lines().end(), line),
                  report.lines().end())
            << line;
}

// A battery's name as long as a battery file allows breaks the heading of the pairwise
// differences before the report's width, and its Indices named "... Index" say it once.
TEST(BatteryReport, LongBatteryNameBreaksTheDifferencesHeading)
{
    Battery battery = TrioBattery();
    battery.name = std::string(40, 'N');
    battery.indices[0].name = "Verbal Comprehension Index";
    // No result is abnormal, so no base rate is looked up.
    const CaseInput input{{10, 10, 10}, {}, DeviationBasis::PairwiseComparisons, {}};
    const BatteryNorms norms = TrioSpreads();
    LineList report;
    AppendBatteryReport(report, "Title", battery, norms, input, AnalyseCase(battery, norms, input),
                        ".");
    const std::vector<std::string>& lines = report.lines();
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 103u) << line;
    // With 40 letters in the name this first part is 80 characters long. The next part adds 38,
    // and 118 would pass the limit of 103, so the heading has to break here.
    const auto heading = std::find(lines.begin(), lines.end(),
                                   " Pairwise differences between " + battery.name + " Indices -");
    ASSERT_NE(heading, lines.end());
    // Two more lines must follow the heading before they are read.
    ASSERT_LT(heading + 2, lines.end());
    EXPECT_EQ(*(heading + 1), " percentage of population estimated to");
    EXPECT_EQ(*(heading + 2), " obtain larger differences (regardless of sign) :");
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) {
                               // Compares the start of the line only, as the score and percentage
                               // follow. A second "Index" added to the name would push the colon
                               // on and fail this.
                               return line.rfind("  Verbal Comprehension Index   :", 0) == 0;
                           }),
              lines.end());
}

// A fixed-pitch font shows a name of so many characters in so many columns, whatever its
// bytes: a battery whose every text is French, Greek and Cyrillic, and a decimal mark of two
// bytes, give the report and the reliability analyses of its ASCII twin, column for column.
TEST(BatteryReport, TextsOutsideAsciiTakeAsManyColumnsAsTheirCharacters)
{
    // Each shown character takes two bytes in UTF-8 and its twin one, so padding by bytes and
    // padding by characters give different reports.
    const std::pair<std::string, std::string> twins[] = {
        {"\u00E9", "e"}, {"\u00C9", "E"}, {"\u00E7", "c"}, {"\u03A1", "R"},
        {"\u03A0", "P"}, {"\u041C", "M"}, {"\u0422", "T"}, {"\u066B", ","},
    };
    const auto ascii = [&twins](std::string text) {
        // Replaces all occurrences of one character before the next; the search ends because no
        // twin contains the character it replaces.
        for (const auto& [shown, twin] : twins)
            for (std::size_t at; (at = text.find(shown)) != std::string::npos;)
                text.replace(at, shown.size(), twin);
        return text;
    };
    Battery french;
    french.name = "Batterie fran\u00E7aise";
    french.indices = {{"Compr\u00E9hension verbale \u00E9tendue", "\u00C9CV"},
                      {"Raisonnement perceptif", "\u03A1\u03A0"},
                      {"M\u00E9moire de travail", "\u041C\u0422"}};
    french.correlations = {{0.5}, {0.5, 0.5}};
    // Reliabilities make the extended report print its limits and reliable differences, which
    // brings those tables' columns into the comparison.
    for (BatteryIndex& index : french.indices)
        index.reliability = 0.9;
    // Copied once the correlations and reliabilities are set, so the two batteries differ in their
    // texts alone and can share the same norms.
    Battery twin = french;
    twin.name = ascii(twin.name);
    for (BatteryIndex& index : twin.indices) {
        index.name = ascii(index.name);
        index.abbreviation = ascii(index.abbreviation);
    }
    // Nothing is abnormal, so no base rate is looked up.
    const BatteryNorms norms = TrioSpreads();
    for (const DeviationBasis basis :
         {DeviationBasis::ComparisonToMean, DeviationBasis::PairwiseComparisons}) {
        // The half point in 100.5 makes the decimal mark appear in a score as well.
        const CaseInput input{{100.5, 95, 105}, {}, basis, {}};
        const auto report = [&](const Battery& battery, std::string_view decimalMark) {
            PlainReportText text;
            AppendBatteryReport(text, "Title", battery, norms, input,
                                AnalyseCase(battery, norms, input), decimalMark);
            AppendExtendedReport(text, battery, basis, input.scores, decimalMark);
            return text.text();
        };
        // Folds the finished report, not its input, so the padding was already laid out around the
        // two-byte characters. Counted in bytes, the first Index's name would be two columns too
        // wide and the lines would no longer match.
        EXPECT_EQ(ascii(report(french, "\u066B")), report(twin, ","));
    }
}

} // namespace
