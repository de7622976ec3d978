/*
 * Draws a fixed set of pseudo-random cases and, from the same cases, works out the list of
 * normal-distribution arguments, so the two stay in step. Both lists are built on first use and
 * then shared by reference, so a caller should fetch them before its timed loop. Appending a
 * request looks nothing up in them: it analyses whatever case it is given, anew on each call.
 */
#include "BenchCases.h"

#include "analysis/IndexSpreads.h"
#include "report/ProgramTitle.h"
#include "report/ResultsReport.h"

#include <cmath>
#include <random>

namespace {

constexpr int CaseCount = 256;

std::vector<CaseInput> MakeCases()
{
    // Every draw comes from this one generator, so adding, dropping or reordering a draw changes
    // all the cases after it.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> criterion(0, CriterionCount - 1);
    std::uniform_int_distribution<int> basis(0, 1);
    std::uniform_int_distribution<int> tenths(0, 9);
    std::bernoulli_distribution withTenths(0.2);
    std::vector<CaseInput> cases(CaseCount);
    for (CaseInput& c : cases) {
        c.scores.resize(IndexCount);
        for (int index = 0; index < IndexCount; ++index) {
            // Stopping at 149 leaves room for the tenths: the highest score is 149.9.
            std::uniform_int_distribution<int> whole(index == PS ? 54 : 50, 149);
            c.scores[index] =
                whole(generator) + (withTenths(generator) ? tenths(generator) / 10.0 : 0);
        }
        c.criterion = AbnormalityCriterion(criterion(generator));
        c.basis = static_cast<DeviationBasis>(basis(generator));
        c.notes = {"Seen at the memory clinic after a fall; tested over two sessions.",
                   "Fatigue noted towards the end of the second session."};
    }
    return cases;
}

// As the analysis computes them: every nonzero z-score, then every nonzero standardized
// difference and deviation, by magnitude.
std::vector<double> MakeArguments(const std::vector<CaseInput>& cases)
{
    std::vector<double> arguments;
    for (const CaseInput& c : cases) {
        std::array<double, IndexCount> z{};
        double meanZ = 0;
        for (int index = 0; index < IndexCount; ++index) {
            z[index] = (c.scores[index] - 100) / 15;
            meanZ += z[index];
        }
        meanZ /= 4;
        // These keep their sign. Scores 115, 100, 100, 100 give z 1, 0, 0, 0, so only the 1 is
        // added.
        for (double score : z)
            if (score != 0)
                arguments.push_back(score);
        // The table holds variances, hence the root; DeviationSD below is divided by as it is.
        for (int pair = 0; pair < PairCount; ++pair) {
            const double d = z[IndexPairs[pair].first] - z[IndexPairs[pair].second];
            if (d != 0)
                arguments.push_back(std::fabs(d / std::sqrt(DifferenceVariance[pair])));
        }
        for (int index = 0; index < IndexCount; ++index) {
            const double d = z[index] - meanZ;
            if (d != 0)
                arguments.push_back(std::fabs(d / DeviationSD[index]));
        }
    }
    return arguments;
}

} // namespace

const std::vector<CaseInput>& BenchCases()
{
    static const std::vector<CaseInput> cases = MakeCases();
    return cases;
}

const std::vector<double>& NormalCdfArgumentsOfBenchCases()
{
    static const std::vector<double> arguments = MakeArguments(BenchCases());
    return arguments;
}

void AppendRequest(LineList& report, const CaseInput& input)
{
    AppendReport(report, ProgramTitle, input, AnalyseCase(Wais3Battery(), Wais3Norms(), input),
                 ".");
}
