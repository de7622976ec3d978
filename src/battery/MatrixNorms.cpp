#include "MatrixNorms.h"

#include "BaseRateSimulation.h"

#include <cmath>
#include <map>
#include <mutex>

namespace {

// sqrt(c'Rc) with c = e_i - 1/k: the spread of an Index's z-score about the case's mean z.
std::vector<double> DeviationSpreads(const Battery& battery)
{
    const int k = battery.indexCount();
    std::vector<double> spreads;
    for (int i = 0; i < k; ++i) {
        double variance = 0.0;
        for (int a = 0; a < k; ++a)
            for (int b = 0; b < k; ++b) {
                const double ca = (a == i ? 1.0 : 0.0) - 1.0 / k;
                const double cb = (b == i ? 1.0 : 0.0) - 1.0 / k;
                variance += ca * cb * battery.correlation(a, b);
            }
        spreads.push_back(std::sqrt(variance));
    }
    return spreads;
}

std::vector<double> DifferenceVariances(const Battery& battery)
{
    std::vector<double> variances;
    for (const auto [a, b] : BatteryPairs(battery.indexCount()))
        variances.push_back(2.0 - 2.0 * battery.correlation(a, b));
    return variances;
}

// The tables depend on the matrix alone.
using NormsKey = std::vector<std::vector<double>>;

std::mutex CacheMutex;
std::map<NormsKey, BatteryNorms>& Cache()
{
    static std::map<NormsKey, BatteryNorms> cache;
    return cache;
}

} // namespace

BatteryNorms ComputeBatteryNorms(const Battery& battery, const NormsProgress& progress)
{
    BatteryNorms norms;
    norms.deviationSD = DeviationSpreads(battery);
    norms.differenceVariance = DifferenceVariances(battery);
    SimulateBaseRates(battery, norms, progress);
    return norms;
}

const BatteryNorms& CachedBatteryNorms(const Battery& battery, const NormsProgress& progress)
{
    if (IsWais3(battery))
        return Wais3Norms();
    {
        std::lock_guard<std::mutex> lock(CacheMutex);
        const auto found = Cache().find(battery.correlations);
        if (found != Cache().end())
            return found->second;
    }
    // Computed outside the lock, so that another thread may ask whether it is ready; two
    // threads that compute the same matrix at once get the same tables, and the first kept.
    BatteryNorms norms = ComputeBatteryNorms(battery, progress);
    std::lock_guard<std::mutex> lock(CacheMutex);
    return Cache().emplace(battery.correlations, std::move(norms)).first->second;
}

bool HasCachedBatteryNorms(const Battery& battery)
{
    if (IsWais3(battery))
        return true;
    std::lock_guard<std::mutex> lock(CacheMutex);
    return Cache().count(battery.correlations) != 0;
}

void KeepBatteryNorms(const Battery& battery, BatteryNorms norms)
{
    std::lock_guard<std::mutex> lock(CacheMutex);
    Cache().emplace(battery.correlations, std::move(norms));
}
