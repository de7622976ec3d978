/*
 * Prints each batch of runs as usual, then files its median aggregates under the benchmark's name
 * for later lookup.
 */
#include "MedianReporter.h"

void MedianReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Aggregate ||
            run.aggregate_name != "median")
            continue;
        // The full name would also carry suffixes such as the repetition count.
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        // The time is in the benchmark's own unit: 2.5 us becomes 2.5 * 1e9 / 1e6 = 2500 ns.
        m_medians[name] =
            run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

double MedianReporter::medianNanoseconds(const std::string& name) const
{
    const auto found = m_medians.find(name);
    return found == m_medians.end() ? 0.0 : found->second;
}
