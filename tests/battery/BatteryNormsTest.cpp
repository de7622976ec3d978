/*
 * Checks the simulated norm tables of a battery against references found another way: binomial and
 * bivariate normal probabilities for small batteries, and the built-in tables for the WAIS-III.
 * NormsOf runs the engine on the first request for a matrix and hands later tests the same tables,
 * while tests that need a fresh run call ComputeBatteryNorms themselves. The tests of the
 * program's own cache use correlations that no other test here uses, because what is kept there
 * outlives the test that put it in.
 */
#include "analysis/BaseRates.h"
#include "analysis/IndexSpreads.h"
#include "battery/MatrixNorms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

// Every reference below is exact; the engine promises 0.05 points at 99% confidence.
constexpr double EnginePrecision = 0.05;

double Phi(double x)
{
    // erfc keeps its relative precision far down the lower tail, where 0.5 * (1 + erf) would
    // subtract two nearly equal numbers. At x = -1.645 it gives about 0.05.
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

double Density(double x)
{
    return std::exp(-0.5 * x * x) / std::sqrt(2.0 * std::acos(-1.0));
}

// P(X < c and Y < c) for standard normals with correlation r: the integral over x < c of
// phi(x) Phi((c - r x) / sqrt(1 - r^2)), by Simpson's rule on [-12, c].
double BothBelow(double c, double r)
{
    // Simpson's rule needs an even number of steps: the inner weights must run 4, 2, 4, ..., 4
    // between the two ends of weight 1. The mass left out below -12 is far smaller than the
    // rounding error. r must lie strictly between -1 and 1, or f divides by zero.
    const int steps = 20000;
    const double from = -12.0;
    const double h = (c - from) / steps;
    auto f = [&](double x) { return Density(x) * Phi((c - r * x) / std::sqrt(1.0 - r * r)); };
    double sum = f(from) + f(c);
    for (int i = 1; i < steps; ++i)
        sum += f(from + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
    return sum * h / 3.0;
}

// Percent with `count` or more successes of `n` at probability p.
double BinomialTail(int n, double p, int count)
{
    double tail = 0.0;
    for (int m = count; m <= n; ++m) {
        double ways = 1.0;
        // Builds the number of ways to choose m of n factor by factor, and each partial product is
        // itself a whole number. For n = 4 and m = 2: 1 * 4 / 1 = 4, then 4 * 3 / 2 = 6.
        for (int i = 0; i < m; ++i)
            ways = ways * (n - i) / (i + 1);
        tail += ways * std::pow(p, m) * std::pow(1.0 - p, n - m);
    }
    return 100.0 * tail;
}

Battery Uncorrelated(int k)
{
    Battery battery;
    battery.name = "Independent";
    for (int i = 0; i < k; ++i)
        battery.indices.push_back({"Index " + std::to_string(i), "I" + std::to_string(i)});
    // The correlations are the triangle below the diagonal, without the diagonal: row r holds its
    // r correlations with the Indices before it. Four Indices give rows of 1, 2 and 3 zeros, six
    // pairs in all.
    for (int r = 1; r < k; ++r)
        battery.correlations.push_back(std::vector<double>(r, 0.0));
    return battery;
}

Battery TwoIndices(double r)
{
    Battery battery = Uncorrelated(2);
    battery.correlations = {{r}};
    return battery;
}

// Each battery's norms computed once for the whole suite: the engine takes about a second.
const BatteryNorms& NormsOf(const Battery& battery)
{
    // Keyed by the correlations alone, so two batteries that differ in name share one entry. A map
    // leaves its elements in place when others are added, which keeps the references handed out
    // earlier valid.
    static std::map<std::vector<std::vector<double>>, BatteryNorms> computed;
    auto found = computed.find(battery.correlations);
    if (found == computed.end())
        found = computed.emplace(battery.correlations, ComputeBatteryNorms(battery)).first;
    return found->second;
}

TEST(BatteryNorms, ReproduceTheWais3DeviationSpreadsToThePrintedPlaces)
{
    const BatteryNorms& norms = NormsOf(Wais3Battery());
    // Decimals printed for each Index's deviation SD. The tolerance is half a unit of the last
    // one: 3 places allow 0.0005, 4 places 0.00005.
    const int places[IndexCount] = {3, 4, 4, 4};
    for (int i = 0; i < IndexCount; ++i)
        EXPECT_NEAR(norms.deviationSD[i], DeviationSD[i], 0.5 * std::pow(10.0, -places[i]))
            << IndexNames[i].abbreviation;
    for (int p = 0; p < PairCount; ++p)
        EXPECT_NEAR(norms.differenceVariance[p], DifferenceVariance[p], 1e-12) << "pair " << p;
}

TEST(BatteryNorms, ReproduceEveryCellOfTheWais3TablesWithinTheirOwnPrecision)
{
    // The built-in tables are simulations too; 0.15 points covers both estimates' error.
    const BatteryNorms& norms = NormsOf(Wais3Battery());
    const struct {
        BaseRateKind kind;
        int largest;
    } tables[] = {{BaseRateKind::LowScores, IndexCount},
                  {BaseRateKind::Deviations, IndexCount},
                  {BaseRateKind::Differences, PairCount}};
    for (const auto& table : tables)
        for (int c = 0; c < CriterionCount; ++c)
            for (int count = 1; count <= table.largest; ++count)
                EXPECT_NEAR(norms.BaseRatePercent(table.kind, AbnormalityCriterion(c), count),
                            BaseRatePercent(table.kind, AbnormalityCriterion(c), count), 0.15)
                    << "kind " << static_cast<int>(table.kind) << ", criterion " << c << ", count "
                    << count;
}

TEST(BatteryNorms, GiveTheBinomialTailForLowScoresOfUncorrelatedIndices)
{
    for (int k : {2, 4, 8}) {
        // Uncorrelated normal scores are independent, so the number of low ones among k is
        // binomial. With p = 0.05 and k = 4, at least one is low in 100 * (1 - 0.95^4) = 18.55% of
        // people. The slot count - 1 holds the percentage with count or more.
        const BatteryNorms& norms = NormsOf(Uncorrelated(k));
        for (int c = 0; c < CriterionCount; ++c) {
            const double p = Phi(CriterionTable[c].lowCutoff);
            for (int count = 1; count <= k; ++count)
                EXPECT_NEAR(norms.lowPercents[c][count - 1], BinomialTail(k, p, count),
                            EnginePrecision)
                    << k << " Indices, criterion " << c << ", count " << count;
        }
    }
}

TEST(BatteryNorms, GiveTheBivariateNormalForTwoCorrelatedIndices)
{
    const double r = 0.6;
    const BatteryNorms& norms = NormsOf(TwoIndices(r));
    for (int c = 0; c < CriterionCount; ++c) {
        const double cutoff = CriterionTable[c].lowCutoff;
        const double both = 100.0 * BothBelow(cutoff, r);
        EXPECT_NEAR(norms.lowPercents[c][1], both, EnginePrecision) << "both low, " << c;
        // P(A or B) = P(A) + P(B) - P(A and B): twice the single tail counts the people with both
        // scores low twice, so they come off once.
        EXPECT_NEAR(norms.lowPercents[c][0], 200.0 * Phi(cutoff) - both, EnginePrecision)
            << "at least one low, criterion " << c;
        // With two Indices the difference and both deviations are one normal variable.
        const double beyond = 200.0 * (1.0 - Phi(CriterionTable[c].criticalValue));
        // The two deviations from a pair's own mean are equal and opposite, so they pass the
        // critical value together. That is why the deviations are read at slot 1, two or more, and
        // the single difference at slot 0.
        EXPECT_NEAR(norms.differencePercents[c][0], beyond, EnginePrecision) << c;
        EXPECT_NEAR(norms.deviationPercents[c][1], beyond, EnginePrecision) << c;
    }
}

TEST(BatteryNorms, AreTheSameOnEveryComputation)
{
    const Battery battery = TwoIndices(0.6);
    // Calls the engine directly, since NormsOf would hand back the stored tables and compare them
    // with themselves. The equality is exact, so the random numbers must not depend on the run.
    const BatteryNorms again = ComputeBatteryNorms(battery);
    for (int c = 0; c < CriterionCount; ++c)
        EXPECT_EQ(again.lowPercents[c], NormsOf(battery).lowPercents[c]);
}

#ifdef __linux__
// The simulation spreads its persons over the cores it may use: on one core the tables are
// the same to the last bit as on every core.
TEST(BatteryNorms, AreTheSameOnOneCoreAsOnAll)
{
    const Battery battery = TwoIndices(0.35);
    const BatteryNorms everyCore = ComputeBatteryNorms(battery);
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    // Takes the first core that the thread may already use, not simply core 0, which a restricted
    // environment may withhold. Threads started afterwards inherit this mask, so the simulation's
    // workers are confined with their parent.
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const BatteryNorms oneCore = ComputeBatteryNorms(battery);
    // The mask would outlast this test and slow the later ones in the process, so it is put back
    // before the comparisons.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    for (int c = 0; c < CriterionCount; ++c) {
        EXPECT_EQ(oneCore.lowPercents[c], everyCore.lowPercents[c]);
        EXPECT_EQ(oneCore.deviationPercents[c], everyCore.deviationPercents[c]);
        EXPECT_EQ(oneCore.differencePercents[c], everyCore.differencePercents[c]);
    }
}
#endif

TEST(BatteryNorms, StopWhenTheProgressAsksToCancel)
{
    // Starts below any real fraction, so that an engine that did not report at all would fail the
    // check against 0.2.
    double lastFraction = -1.0;
    EXPECT_THROW(ComputeBatteryNorms(TwoIndices(0.3),
                                     [&](double fraction) {
                                         lastFraction = fraction;
                                         return fraction < 0.2;
                                     }),
                 NormsCancelled);
    EXPECT_GE(lastFraction, 0.2);
    // The last fraction seen is the one that was refused. The upper bound requires reports close
    // enough together to stop soon after 0.2, and none past 0.25 after the refusal.
    EXPECT_LT(lastFraction, 0.25);
}

TEST(BatteryNorms, AreKeptForTheSameMatrixAndBuiltInForTheWais3)
{
    const Battery battery = TwoIndices(0.45);
    EXPECT_FALSE(HasCachedBatteryNorms(battery));
    int reports = 0;
    // The callback counts its calls and returns true each time, so the computation runs to its
    // end.
    const BatteryNorms& first = CachedBatteryNorms(battery, [&](double) { return ++reports > 0; });
    EXPECT_GT(reports, 1);
    EXPECT_TRUE(HasCachedBatteryNorms(battery));
    Battery renamed = battery;
    renamed.name = "Same matrix";
    // Compares addresses, not contents: a battery with the same matrix under another name must get
    // the very object kept before, without a second simulation.
    EXPECT_EQ(&CachedBatteryNorms(renamed), &first);

    const BatteryNorms& wais3 = CachedBatteryNorms(Wais3Battery());
    EXPECT_EQ(&wais3, &Wais3Norms());
    EXPECT_EQ(wais3.deviationPercents[4][1],
              BaseRatePercent(BaseRateKind::Deviations, AbnormalityCriterion(4), 2));
}

TEST(BatteryNorms, KeptFromElsewhereAreTheOnesLaterCallsReturn)
{
    const Battery battery = TwoIndices(0.55);
    BatteryNorms kept;
    kept.methodLine = "kept";
    KeepBatteryNorms(battery, kept);
    EXPECT_TRUE(HasCachedBatteryNorms(battery));
    // The progress callback throws, so a call that simulated and reported progress would fail here
    // instead of quietly returning computed tables.
    EXPECT_EQ(CachedBatteryNorms(battery, [](double) -> bool { throw NormsCancelled(); }).methodLine, "kept");
    kept.methodLine = "later";
    // A second keep for the same matrix leaves the first entry in place, so the text stays "kept".
    KeepBatteryNorms(battery, kept);
    EXPECT_EQ(CachedBatteryNorms(battery).methodLine, "kept");
}

} // namespace
