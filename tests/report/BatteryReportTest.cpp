#include "report/BatteryReport.h"

#include "battery/MatrixNorms.h"
#include "report/ResultsReport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(BatteryReport, TheWais3GetsTheBuiltInReportByteForByte)
{
    const Battery wais3 = Wais3Battery();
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
        EXPECT_EQ(battery.text(), builtIn.text());
    }
}

TEST(BatteryReport, LongNamesAndAbbreviationsKeepTheirColumnsApart)
{
    Battery battery;
    battery.name = "Long";
    battery.indices = {{"Visual-Spatial Reasoning and Construction", "VSRC"},
                       {"Auditory Working Memory", "AWM"}};
    battery.correlations = {{0.5}};
    BatteryNorms norms;
    norms.deviationSD = {0.5, 0.5};
    norms.differenceVariance = {1.0};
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
    const std::vector<std::string> expected = {
        "  Visual-Spatial Reasoning and Construction Index:     70                 2.28%",
        "  Auditory Working Memory Index:    100                50.00%",
        " VSRC minus AWM                      -30                          4.550%  ",
        "         VSRC",
        "   AWM   0.50",
        " Method.",
        " Percentage = 10.00%",
    };
    for (const std::string& line : expected)
        EXPECT_NE(std::find(report.lines().begin(), report.lines().end(), line),
                  report.lines().end())
            << line;
}

} // namespace
