// The core's benchmarks, then their figures side by side as ratios: absolute times drift on
// a shared machine, ratios measured in one run much less.

#include "MedianReporter.h"

#include "report/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

namespace {

constexpr double RequestTargetMicroseconds = 50;
constexpr double AppendRatioTarget = 1.5;

std::string Fixed(double value, int width, int precision)
{
    return FormatFixed(value, width, precision, ".");
}

std::string Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// Lookups go by benchmark name, so renaming a benchmark or changing its arguments silently drops
// its line here. A median of 0 means that it did not run, for instance because a filter left it
// out.
void PrintSummary(const MedianReporter& medians)
{
    std::cout << "\nSummary (CPU time, medians of the repetitions above, one run)\n";

    // Nanoseconds to microseconds: 12,500 ns becomes 12.5 us, which is 0.25 of the target.
    const double request = medians.medianNanoseconds("OneRequest") / 1000;
    if (request > 0)
        std::cout << "  One request (AnalyseCase + AppendReport onto an empty text): "
                  << Fixed(request, 0, 2) << " us per call; target under "
                  << Fixed(RequestTargetMicroseconds, 0, 0)
                  << " us: " << Verdict(request < RequestTargetMicroseconds) << " (ratio "
                  << Fixed(request / RequestTargetMicroseconds, 0, 2) << " of the target)\n";

    const double integrated = medians.medianNanoseconds("NormalCdfPerArgument");
    const double closedForm = medians.medianNanoseconds("ClosedFormCdfPerArgument");
    // Both are needed, as the closed form is the divisor of the ratio.
    if (integrated > 0 && closedForm > 0)
        std::cout << "  NormalCdf over a request's arguments: " << Fixed(integrated, 0, 1)
                  << " ns per argument; closed form 0.5*erfc(-x/sqrt 2): "
                  << Fixed(closedForm, 0, 1) << " ns; ratio "
                  << Fixed(integrated / closedForm, 0, 1) << "\n";

    // The session of one report is the base of the ratios below, so without it there is nothing to
    // compare and the summary ends.
    const double first = medians.medianNanoseconds("AppendAfterReports/1") / 1000;
    if (first <= 0)
        return;
    std::cout << "  Appending one report to a session of 1 report: " << Fixed(first, 0, 2)
              << " us\n";
    for (const char* reports : {"100", "1000"}) {
        const double append =
            medians.medianNanoseconds(std::string("AppendAfterReports/") + reports) / 1000;
        if (append <= 0)
            continue;
        // With 20 us for the first and 30 us here the ratio is 1.5, which still meets the target:
        // this bound is inclusive, while the one for a request is strict.
        const double ratio = append / first;
        std::cout << "  Appending one report to a session of " << reports
                  << " reports: " << Fixed(append, 0, 2) << " us; ratio to 1 report "
                  << Fixed(ratio, 0, 2) << "; target at most " << Fixed(AppendRatioTarget, 0, 1)
                  << ": " << Verdict(ratio <= AppendRatioTarget) << "\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Initialize takes the flags it knows out of argv, so whatever remains after the program name
    // is a mistake and stops the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    // The reporter takes the place of the default console output and collects the medians as the
    // benchmarks finish, so the summary has to come afterwards.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintSummary(reporter);
    // A missed target shows only in the printed text, not in the exit status.
    return 0;
}
