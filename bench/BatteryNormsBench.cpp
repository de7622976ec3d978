// Time to compute a battery's base-rate tables (ComputeBatteryNorms) for 4 and 8 Indices,
// against the targets of 2 and 10 seconds: the time until the tables are there, on the cores
// this process may use (taskset -c 0,1 for two), and the CPU time of all its threads, which
// other work on a shared machine changes less; the medians of a few runs.

#include "battery/MatrixNorms.h"
#include "parallel/ProcessorCores.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <vector>

namespace {

constexpr int Runs = 3;

// An equicorrelated battery: the work does not depend on the values, only on k.
Battery Equicorrelated(int k, double r)
{
    Battery battery;
    battery.name = "Bench";
    for (int i = 0; i < k; ++i)
        battery.indices.push_back({"Index " + std::to_string(i + 1), "I" + std::to_string(i + 1)});
    for (int row = 1; row < k; ++row)
        battery.correlations.push_back(std::vector<double>(row, r));
    return battery;
}

struct Seconds {
    double elapsed;
    double cpu;
};

Seconds MedianSeconds(const Battery& battery)
{
    std::vector<double> elapsed;
    std::vector<double> cpu;
    for (int run = 0; run < Runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const BatteryNorms norms = ComputeBatteryNorms(battery);
        cpu.push_back(static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        elapsed.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (norms.lowPercents[0].empty())
            std::cout << "no tables\n";
    }
    std::sort(elapsed.begin(), elapsed.end());
    std::sort(cpu.begin(), cpu.end());
    return {elapsed[Runs / 2], cpu[Runs / 2]};
}

} // namespace

int main()
{
    bool allMet = true;
    const struct {
        Battery battery;
        double targetSeconds;
    } cases[] = {{Wais3Battery(), 2.0}, {Equicorrelated(8, 0.55), 10.0}};
    std::cout << "Base-rate tables (ComputeBatteryNorms) on " << AvailableCores()
              << " cores, median of " << Runs << " runs\n";
    for (const auto& c : cases) {
        const Seconds seconds = MedianSeconds(c.battery);
        const bool met = seconds.elapsed < c.targetSeconds;
        allMet = allMet && met;
        std::cout << "  " << c.battery.indexCount() << " Indices: " << std::fixed
                  << std::setprecision(2) << seconds.elapsed << " s (CPU " << seconds.cpu
                  << " s; target < " << c.targetSeconds << " s) " << (met ? "met" : "MISSED")
                  << "\n";
    }
    return allMet ? 0 : 1;
}
