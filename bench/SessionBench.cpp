// A long session: the report text after 1, 100 and 1,000 Computes, and the time to append
// one report more. Each measurement builds its own session, grown as a session grows it, so
// that every timed append lands on a text of exactly that many reports.

#include "BenchCases.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

// Larger than the processor's caches: writing it leaves them holding none of the session.
constexpr std::size_t CacheFlushBytes = 64 << 20;

// A Compute follows the user's typing and reading, not the previous report: every timed
// append starts with cold caches, whatever the session's length.
void EvictCaches(std::vector<char>& scratch)
{
    for (std::size_t i = 0; i < scratch.size(); i += 64)
        ++scratch[i];
    benchmark::ClobberMemory();
}

void AppendAfterReports(benchmark::State& state)
{
    const std::vector<CaseInput>& cases = BenchCases();
    std::vector<char> scratch(CacheFlushBytes);
    const auto reports = static_cast<std::size_t>(state.range(0));
    // Whatever the session's length, the timed appends are of the same requests in turn.
    std::size_t timed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<LineList>();
        for (std::size_t i = 0; i < reports; ++i)
            AppendRequest(*session, cases[(timed + 1 + i) % cases.size()]);
        EvictCaches(scratch);
        state.ResumeTiming();

        AppendRequest(*session, cases[timed++ % cases.size()]);

        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(AppendAfterReports)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

} // namespace
