// Time to compute a battery's base-rate tables (ComputeBatteryNorms), on one core, for 4
// and 8 Indices, against the targets of 2 and 10 seconds. CPU time of this process, so that
// other work on a shared machine counts less; the median of a few runs.

#include "battery/MatrixNorms.h"

#include <algorithm>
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

double MedianSeconds(const Battery& battery)
{
    std::vector<double> seconds;
    for (int run = 0; run < Runs; ++run) {
        const std::clock_t start = std::clock();
        const BatteryNorms norms = ComputeBatteryNorms(battery);
        seconds.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        if (norms.lowPercents[0].empty())
            std::cout << "no tables\n";
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[Runs / 2];
}

} // namespace

int main()
{
    bool allMet = true;
    const struct {
        Battery battery;
        double targetSeconds;
    } cases[] = {{Wais3Battery(), 2.0}, {Equicorrelated(8, 0.55), 10.0}};
    std::cout << "Base-rate tables (ComputeBatteryNorms), CPU seconds, median of " << Runs
              << " runs\n";
    for (const auto& c : cases) {
        const double seconds = MedianSeconds(c.battery);
        const bool met = seconds < c.targetSeconds;
        allMet = allMet && met;
        std::cout << "  " << c.battery.indexCount() << " Indices: " << std::fixed
                  << std::setprecision(2) << seconds << " s (target < " << c.targetSeconds << " s) "
                  << (met ? "met" : "MISSED") << "\n";
    }
    return allMet ? 0 : 1;
}
