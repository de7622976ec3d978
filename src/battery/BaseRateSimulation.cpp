#include "BaseRateSimulation.h"

#include "CorrelationFactor.h"
#include "RandomNormals.h"

#include "analysis/Abnormality.h"
#include "parallel/OrderedWork.h"
#include "parallel/ProcessorCores.h"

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

    void add(const Tally& other)
    {
        for (int kind = 0; kind < KindCount; ++kind)
            for (std::size_t i = 0; i < m_counts[kind].size(); ++i)
                m_counts[kind][i] += other.m_counts[kind][i];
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

// What judging a simulated person needs, the same for every person.
struct Judgement {
    int k;
    std::vector<IndexPair> pairs;
    std::vector<double> factor;
    const std::vector<double>& deviationSD;
    std::vector<double> differenceSD;
};

// Tallies `count` persons, given their k independent deviates each, one person after another.
void JudgePersons(const Judgement& judgement, const double* deviates, std::int64_t count,
                  Tally& tally)
{
    const int k = judgement.k;
    std::vector<double> z(k);
    for (std::int64_t person = 0; person < count; ++person, deviates += k) {
        double zSum = 0.0;
        for (int i = 0; i < k; ++i) {
            double value = 0.0;
            for (int j = 0; j <= i; ++j)
                value += judgement.factor[i * k + j] * deviates[j];
            z[i] = value;
            zSum += value;
        }
        const double meanZ = zSum / k;

        std::array<int, CriterionCount + 1> low{};
        std::array<int, CriterionCount + 1> deviation{};
        std::array<int, CriterionCount + 1> difference{};
        for (int i = 0; i < k; ++i) {
            ++low[LowLevel(z[i])];
            ++deviation[SpreadLevel(z[i] - meanZ, judgement.deviationSD[i])];
        }
        for (std::size_t p = 0; p < judgement.pairs.size(); ++p)
            ++difference[SpreadLevel(z[judgement.pairs[p].first] - z[judgement.pairs[p].second],
                                     judgement.differenceSD[p])];
        tally.add(Low, low);
        tally.add(Deviation, deviation);
        tally.add(Difference, difference);
    }
}

// The deviates of the persons of one block, k a person, in the generator's order.
void DrawDeviates(RandomNormals& normals, std::vector<double>& deviates)
{
    for (double& deviate : deviates)
        deviate = normals.next();
}

} // namespace

void SimulateBaseRates(const Battery& battery, BatteryNorms& norms, const NormsProgress& progress)
{
    const int k = battery.indexCount();
    Judgement judgement{
        k, BatteryPairs(k), FactorCorrelations(battery).lower, norms.deviationSD, {}};
    // The square roots the analysis takes for every case, taken once.
    for (double variance : norms.differenceVariance)
        judgement.differenceSD.push_back(std::sqrt(variance));
    const int largestCount = std::max(k, battery.pairCount());

    // The deviates come from one generator, in one order, drawn on this thread a block ahead;
    // the persons are judged in chunks on every core. Counts add up alike in any order, so
    // the tables are the same whatever the number of threads.
    RandomNormals normals(Seed);
    constexpr std::int64_t BlockPersons = ProgressStep;
    constexpr std::int64_t ChunkPersons = BlockPersons / 16;
    std::vector<double> blocks[2] = {std::vector<double>(BlockPersons * k),
                                     std::vector<double>(BlockPersons * k)};
    std::vector<Tally> chunkTallies(BlockPersons / ChunkPersons, Tally(largestCount));
    Tally tally(largestCount);
    // Declared after what its jobs use, so that no job outlives it.
    OrderedWork work(WorkersForAvailableCores());
    DrawDeviates(normals, blocks[0]);
    for (std::int64_t first = 0; first < SimulatedCases; first += BlockPersons) {
        if (progress && !progress(static_cast<double>(first) / static_cast<double>(SimulatedCases)))
            throw NormsCancelled();
        const std::vector<double>& block = blocks[(first / BlockPersons) % 2];
        for (std::size_t chunk = 0; chunk < chunkTallies.size(); ++chunk)
            work.add([&, chunk] {
                chunkTallies[chunk] = Tally(largestCount);
                JudgePersons(judgement, block.data() + chunk * ChunkPersons * k, ChunkPersons,
                             chunkTallies[chunk]);
            });
        if (first + BlockPersons < SimulatedCases)
            DrawDeviates(normals, blocks[(first / BlockPersons + 1) % 2]);
        for (const Tally& chunkTally : chunkTallies) {
            work.finishOldest();
            tally.add(chunkTally);
        }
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
