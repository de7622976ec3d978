// One request, and the normal distribution it spends most of its time in.

#include "BenchCases.h"

#include "analysis/NormalDistribution.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>

namespace {

// Cycles through the bench cases, so that the figure is an average over the input domain.
void OneRequest(benchmark::State& state)
{
    const std::vector<CaseInput>& cases = BenchCases();
    std::size_t next = 0;
    for (auto _ : state) {
        LineList report;
        AppendRequest(report, cases[next]);
        benchmark::DoNotOptimize(report.lines().data());
        next = next + 1 == cases.size() ? 0 : next + 1;
    }
}
BENCHMARK(OneRequest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

template <double (*Cdf)(double)> void OverRequestArguments(benchmark::State& state)
{
    const std::vector<double>& arguments = NormalCdfArgumentsOfBenchCases();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Cdf(arguments[next]));
        next = next + 1 == arguments.size() ? 0 : next + 1;
    }
}

double ClosedFormCdf(double x)
{
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

void NormalCdfPerArgument(benchmark::State& state)
{
    OverRequestArguments<NormalCdf>(state);
}
BENCHMARK(NormalCdfPerArgument)->Repetitions(5)->ReportAggregatesOnly();

void ClosedFormCdfPerArgument(benchmark::State& state)
{
    OverRequestArguments<ClosedFormCdf>(state);
}
BENCHMARK(ClosedFormCdfPerArgument)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
