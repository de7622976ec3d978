#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints the usual console table and keeps the median of each benchmark's repetitions, in
// nanoseconds of CPU time per iteration, for the summary after the run. CPU time, not real
// time: on a shared machine other processes stretch the real time of whatever runs.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, no colours: the figures are read from logs and copied into documents.
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // The median for "Name" or "Name/argument"; 0 when that benchmark did not run.
    double medianNanoseconds(const std::string& name) const;

private:
    std::map<std::string, double> m_medians;
};
