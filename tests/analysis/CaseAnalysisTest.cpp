#include "analysis/CaseAnalysis.h"

#include "analysis/NormalDistribution.h"
#include "support/Cases.h"
#include "support/NamedByRule.h"
#include "support/TrioBattery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The criterion is an item index, so 4 means 5%. The basis stays at its default, and the tests
// still read both deviations and differences from the one result.
CaseInput Case(std::array<double, 4> scores, int criterion)
{
    return CaseOf(scores, criterion, DefaultBasis);
}

// Reference: the worked example of the method (criterion 5%; VC 110, PO 95, WM 100,
// PS 80), to the decimals the report prints.
TEST(AnalyseCase, WorkedExample)
{
    const AnalysisResult r = AnalyseCase(Wais3Battery(), Wais3Norms(), Case({110, 95, 100, 80}, 4));

    const std::array<double, 4> percentLower = {74.75, 36.94, 50.00, 9.12};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(r.percentLower[i], percentLower[i], 0.005) << "Index " << i;
    EXPECT_EQ(r.percentLower[WM], 50.0);

    EXPECT_EQ(r.caseMean, 96.25);
    const std::array<double, 4> deviations = {13.75, -1.25, 3.75, -16.25};
    const std::array<double, 4> deviationPercents = {8.254, 86.860, 64.179, 7.245};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.deviations[i], deviations[i]) << "Index " << i;
        EXPECT_NEAR(r.deviationPercents[i], deviationPercents[i], 0.0005) << "Index " << i;
    }

    const std::array<double, 6> differences = {15, 10, 30, -5, 15, 20};
    const std::array<double, 6> differencePercents = {21.835, 42.556, 3.913,
                                                      69.839, 26.355, 15.989};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(r.differences[k], differences[k]) << "pair " << k;
        EXPECT_NEAR(r.differencePercents[k], differencePercents[k], 0.0005) << "pair " << k;
    }

    EXPECT_EQ(r.lowCount, 0);
    EXPECT_EQ(r.deviationCount, 0);
    EXPECT_EQ(r.differenceCount, 1);
    EXPECT_EQ(r.lowCutoff, -1.644854);
    EXPECT_EQ(r.criticalValue, 1.959964);
}

TEST(AnalyseCase, AllScoresAtTheMeanGiveExactValuesWithoutAWarning)
{
    const int warningsBefore = TooManyStepsCount();
    const AnalysisResult r =
        AnalyseCase(Wais3Battery(), Wais3Norms(), Case({100, 100, 100, 100}, 4));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.percentLower[i], 50.0);
        EXPECT_EQ(r.deviations[i], 0.0);
        EXPECT_EQ(r.deviationPercents[i], 100.0);
    }
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(r.differencePercents[k], 100.0);
    EXPECT_EQ(r.lowCount + r.deviationCount + r.differenceCount, 0);
    EXPECT_EQ(TooManyStepsCount(), warningsBefore);
}

struct CountCase {
    const char* rule;
    std::array<double, 4> scores;
    int criterion;
    int lowCount;
    int deviationCount;
    int differenceCount;
};

class AbnormalCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(AbnormalCounts, CompareStrictlyWithTheCriterion)
{
    const CountCase& c = GetParam();
    const AnalysisResult r = AnalyseCase(Wais3Battery(), Wais3Norms(), Case(c.scores, c.criterion));
    EXPECT_EQ(r.lowCount, c.lowCount) << c.rule;
    EXPECT_EQ(r.deviationCount, c.deviationCount) << c.rule;
    EXPECT_EQ(r.differenceCount, c.differenceCount) << c.rule;
    const auto marked = [](const auto& flags) {
        return static_cast<int>(std::count(flags.begin(), flags.end(), true));
    };
    EXPECT_EQ(marked(r.abnormallyLow), c.lowCount) << c.rule << ": each counted result is marked";
    EXPECT_EQ(marked(r.abnormalDeviations), c.deviationCount) << c.rule;
    EXPECT_EQ(marked(r.abnormalDifferences), c.differenceCount) << c.rule;
}

// The marks name the very results that were counted, so that nothing needs to judge again.
TEST(AnalyseCase, MarksWhichResultsAreAbnormal)
{
    const AnalysisResult low =
        AnalyseCase(Wais3Battery(), Wais3Norms(), Case({75, 76, 100, 100}, 4));
    EXPECT_EQ(low.abnormallyLow, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(low.abnormalDifferences, (std::vector<bool>{false, true, false, false, false, false}))
        << "VC minus WM, and not VC minus PS (1.719) nor PO minus WM (1.860)";

    const AnalysisResult deviant =
        AnalyseCase(Wais3Battery(), Wais3Norms(), Case({130, 100, 100, 100}, 4));
    EXPECT_EQ(deviant.abnormalDeviations, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(deviant.abnormalDifferences,
              (std::vector<bool>{true, true, true, false, false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AbnormalCounts,
    ::testing::Values(
        // 85 is exactly one SD below: equal to the cut-off, so not counted; 84 is below it.
        CountCase{"a score exactly on the cut-off is not low", {85, 84, 100, 100}, 1, 1, 0, 0},
        // 75 (z -1.667) is low at 5%, 76 (z -1.6) is not; VC-WM standardizes to 1.992.
        CountCase{"only the difference beyond 1.96 counts", {75, 76, 100, 100}, 4, 1, 0, 1},
        CountCase{"four equal low scores, no deviations", {70, 70, 70, 70}, 4, 4, 0, 0},
        CountCase{"the lowest scores at the strictest criterion", {50, 50, 50, 54}, 6, 4, 0, 0},
        CountCase{"one deviant Index among average ones", {130, 100, 100, 100}, 4, 0, 1, 3}),
    NamedByRule());

TEST(AnalyseCase, EqualScoresGiveExactPercentagesForDeviationsAndDifferences)
{
    // PO and PS equal the mean of 100; WM-PS and PO-PS differ by 0 or not at all.
    const AnalysisResult r =
        AnalyseCase(Wais3Battery(), Wais3Norms(), Case({90, 100, 110, 100}, 4));
    EXPECT_EQ(r.caseMean, 100.0);
    EXPECT_EQ(r.deviationPercents[PO], 100.0);
    EXPECT_EQ(r.deviationPercents[PS], 100.0);
    EXPECT_EQ(r.differencePercents[4], 100.0); // PO versus PS

    const AnalysisResult same =
        AnalyseCase(Wais3Battery(), Wais3Norms(), Case({70, 70, 70, 70}, 4));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(same.differencePercents[k], 100.0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(same.deviationPercents[i], 100.0);
}

TEST(AnalyseCase, MeanIsSummedInIndexOrderInDoublePrecision)
{
    const CaseInput input = Case({100.1, 50.3, 149.7, 54.9}, 4);
    const double expected = (((100.1 + 50.3) + 149.7) + 54.9) / 4.0;
    EXPECT_EQ(AnalyseCase(Wais3Battery(), Wais3Norms(), input).caseMean, expected);
}

TEST(AnalyseCase, UsesTheBatterysOwnMeanAndSd)
{
    const AnalysisResult result =
        AnalyseCase(TrioBattery(), TrioSpreads(), {{4, 10, 13}, {}, {}, {}});
    EXPECT_DOUBLE_EQ(result.zScores[0], -2.0);
    EXPECT_DOUBLE_EQ(result.caseMean, 9.0);
    EXPECT_TRUE(result.abnormallyLow[0]); // -2 < -1.645 at 5%
    EXPECT_EQ(result.lowCount, 1);
    // A minus B is -2 in z units over a spread of 1: beyond 1.96.
    EXPECT_TRUE(result.abnormalDifferences[0]);
    EXPECT_FALSE(result.abnormalDifferences[2]); // B minus C is -1
    EXPECT_DOUBLE_EQ(result.differences[1], -9.0);
}

// Every Index correlating `r` with every other, on the scale of mean 100 and SD 15, with
// the widest range a battery may have: 10 SDs either side of the mean.
Battery WidestEquicorrelated(int k, double r)
{
    Battery battery;
    battery.name = "Widest";
    for (int i = 0; i < k; ++i)
        battery.indices.push_back({"Index", std::string(1, char('A' + i)), -50, 250});
    for (int row = 1; row < k; ++row)
        battery.correlations.emplace_back(static_cast<std::size_t>(row), r);
    return battery;
}

// The spreads of such a battery in closed form: a difference's variance 2(1 - r), a
// deviation's variance (1 - r)(1 - 1/k).
BatteryNorms EquicorrelatedSpreads(int k, double r)
{
    BatteryNorms norms;
    norms.deviationSD.assign(static_cast<std::size_t>(k), std::sqrt((1 - r) * (1 - 1.0 / k)));
    norms.differenceVariance.assign(static_cast<std::size_t>(k * (k - 1) / 2), 2 * (1 - r));
    return norms;
}

void ExpectPercentagesInRange(const AnalysisResult& result, const std::string& what)
{
    for (const auto* percents :
         {&result.percentLower, &result.deviationPercents, &result.differencePercents})
        for (const double percent : *percents)
            EXPECT_TRUE(percent >= 0.0 && percent <= 100.0) << what << ": " << percent;
}

// A percentage of the population lies between 0 and 100, for every score a battery lets
// the user type: swept over the WAIS-III's ranges and over the widest ranges a battery may
// have, with correlations that make the spreads of differences tiny (1 - 1e-12: a
// difference of millions of spreads) or large.
TEST(AnalyseCase, EveryPercentageOfEveryValidScoreLiesBetween0And100)
{
    const double wais3Scores[] = {50, 50.5, 54, 75, 100, 125, 149.5, 150};
    for (const double vc : wais3Scores)
        for (const double po : wais3Scores)
            for (const double wm : wais3Scores)
                for (const double ps : {54.0, 70.0, 100.0, 150.0})
                    ExpectPercentagesInRange(
                        AnalyseCase(Wais3Battery(), Wais3Norms(), Case({vc, po, wm, ps}, 4)),
                        "WAIS-III " + std::to_string(vc) + " " + std::to_string(po) + " " +
                            std::to_string(wm) + " " + std::to_string(ps));

    const double extremes[] = {-50, -49.99, 25, 100, 175, 249.99, 250};
    for (const int k : {2, 8})
        for (const double r : {1 - 1e-12, 0.999, 0.5, 0.0, -0.999 / (k - 1)}) {
            const Battery battery = WidestEquicorrelated(k, r);
            const BatteryNorms norms = EquicorrelatedSpreads(k, r);
            for (const double first : extremes)
                for (const double others : extremes)
                    for (const bool alternate : {false, true}) {
                        std::vector<double> scores(static_cast<std::size_t>(k), others);
                        for (int i = 0; i < k; i += alternate ? 2 : k)
                            scores[static_cast<std::size_t>(i)] = first;
                        ExpectPercentagesInRange(
                            AnalyseCase(battery, norms, {scores, {}, {}, {}}),
                            std::to_string(k) + " Indices, r " + std::to_string(r) + ", " +
                                std::to_string(first) + " among " + std::to_string(others));
                    }
        }
}

} // namespace
