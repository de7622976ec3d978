#include "BaseRateSimulation.h"

#include "CorrelationFactor.h"
#include "RandomNormals.h"

#include "analysis/Abnormality.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// Method: plain Monte Carlo. Each simulated person has k independent standard normal
// deviates e, and z = L e, L being the Cholesky factor of the battery's matrix, so that z
// is multivariate normal with exactly that matrix. The person is judged by the predicates
// AnalyseCase judges a case by (Abnormality.h): an Index is low when z < the criterion's
// cut-off; a deviation from the person's own mean z, or a pairwise difference, is abnormal
// when its absolute value over its spread exceeds the criterion's critical value. (As in the
// built-in tables, deviations are always taken from the person's own mean; the case's basis only
// chooses what the report prints.)
//
// Precision: every cell is a binomial proportion over SimulatedCases independent persons,
// so its standard error is sqrt(p (1 - p) / n) <= 0.5 / sqrt(n). With n = 2^23 the 99%
// half-width (z = 2.5758) is at most 0.0445 percentage points, and a cell rounded to two
// decimals stays within 0.05 points of the exact probability with 99% confidence.
// Reproducibility: a fixed seed and a generator of fixed algorithm (RandomNormals).
namespace {

constexpr std::int64_t SimulatedCases = std::int64_t{1} << 23;
constexpr std::uint64_t Seed = 20080415;
// How often the caller hears of the progress and may cancel: about a hundred times.
constexpr std::int64_t ProgressStep = std::int64_t{1} << 16;

enum TableKind { Low, Deviation, Difference, KindCount };

// How many criteria, from the first on, judge a value abnormal: the criteria are nested, each
// cut-off lower and each critical value higher than the one before. Counted without a branch:
// whether a value is abnormal is a coin toss the processor cannot predict.
int LowLevel(double z)
{
    int level = 0;
    for (const CriterionDefinition& criterion : CriterionTable)
        level += IsAbnormallyLow(z, criterion);
    return level;
}

int SpreadLevel(double value, double spread)
{
    const double size = StandardizedSize(value, spread);
    int level = 0;
    for (const CriterionDefinition& criterion : CriterionTable)
        level += IsAbnormallyLarge(size, criterion);
    return level;
}

class Tally {
public:
    explicit Tally(int largestCount) : m_largestCount(largestCount)
    {
        for (auto& counts : m_counts)
            counts.assign(static_cast<std::size_t>(CriterionCount * (largestCount + 1)), 0);
    }

    // Counts one person, given how many values of `kind` reach each level.
    void add(TableKind kind, const std::array<int, CriterionCount + 1>& atLevel)
    {
        // The number abnormal under criterion c is the number whose level exceeds c.
        int abnormal = 0;
        for (int c = CriterionCount - 1; c >= 0; --c) {
            abnormal += atLevel[c + 1];
            ++m_counts[kind][c * (m_largestCount + 1) + abnormal];
        }
    }

    // Percent of persons with `count` or more, for counts 1..largest.
    std::vector<double> percents(TableKind kind, int criterion, int largest) const
    {
        std::vector<double> percents(largest, 0.0);
        std::int64_t atLeast = 0;
        for (int count = m_largestCount; count >= 1; --count) {
            atLeast += m_counts[kind][criterion * (m_largestCount + 1) + count];
            if (count <= largest)
                percents[count - 1] =
                    100.0 * static_cast<double>(atLeast) / static_cast<double>(SimulatedCases);
        }
        return percents;
    }

private:
    int m_largestCount;
    std::array<std::vector<std::int64_t>, KindCount> m_counts;
};

} // namespace

void SimulateBaseRates(const Battery& battery, BatteryNorms& norms, const NormsProgress& progress)
{
    const int k = battery.indexCount();
    const std::vector<IndexPair> pairs = BatteryPairs(k);
    const std::vector<double> factor = FactorCorrelations(battery).lower;
    // The square roots the analysis takes for every case, taken once.
    std::vector<double> differenceSD;
    for (double variance : norms.differenceVariance)
        differenceSD.push_back(std::sqrt(variance));

    RandomNormals normals(Seed);
    Tally tally(std::max(k, battery.pairCount()));
    std::vector<double> e(k);
    std::vector<double> z(k);
    for (std::int64_t person = 0; person < SimulatedCases; ++person) {
        if (progress && person % ProgressStep == 0 &&
            !progress(static_cast<double>(person) / static_cast<double>(SimulatedCases)))
            throw NormsCancelled();
        double zSum = 0.0;
        for (int i = 0; i < k; ++i) {
            e[i] = normals.next();
            double value = 0.0;
            for (int j = 0; j <= i; ++j)
                value += factor[i * k + j] * e[j];
            z[i] = value;
            zSum += value;
        }
        const double meanZ = zSum / k;

        std::array<int, CriterionCount + 1> low{};
        std::array<int, CriterionCount + 1> deviation{};
        std::array<int, CriterionCount + 1> difference{};
        for (int i = 0; i < k; ++i) {
            ++low[LowLevel(z[i])];
            ++deviation[SpreadLevel(z[i] - meanZ, norms.deviationSD[i])];
        }
        for (std::size_t p = 0; p < pairs.size(); ++p)
            ++difference[SpreadLevel(z[pairs[p].first] - z[pairs[p].second], differenceSD[p])];
        tally.add(Low, low);
        tally.add(Deviation, deviation);
        tally.add(Difference, difference);
    }
    if (progress)
        progress(1.0);

    for (int c = 0; c < CriterionCount; ++c) {
        norms.lowPercents[c] = tally.percents(Low, c, k);
        norms.deviationPercents[c] = tally.percents(Deviation, c, k);
        norms.differencePercents[c] = tally.percents(Difference, c, battery.pairCount());
    }
    static_assert(SimulatedCases == 8388608, "the method line names the number of cases");
    norms.methodLine = " Base rates simulated from this matrix: 8,388,608 cases, fixed seed, each "
                       "within 0.05 points at 99%.";
}
