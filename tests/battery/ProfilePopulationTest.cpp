#include "analysis/ProfileAbnormality.h"
#include "battery/BatteryFile.h"
#include "battery/CorrelationFactor.h"
#include "battery/RandomNormals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Reference: the battery's own simulated population, people whose z-scores are multivariate
// normal with its matrix (independent deviates times the Cholesky factor, as its base rates
// are simulated). Each percentage of the population with a larger distance is a proportion
// of n = 2^22 people, of standard error at most 0.5 / sqrt(n) = 0.024 points: the stated
// 0.1 points are four of them.
constexpr std::int64_t People = std::int64_t{1} << 22;
constexpr double Tolerance = 0.1;

void ExpectPercentagesOfThePopulation(const Battery& battery,
                                      const std::vector<std::vector<double>>& profiles)
{
    const int k = battery.indexCount();
    const ProfileDistance distance(battery.correlationMatrix(), k);
    const std::vector<double> factor = FactorCorrelations(battery).lower;
    std::vector<ProfileAbnormality> cases;
    for (const std::vector<double>& z : profiles)
        cases.push_back(distance.assess(z));

    std::vector<std::int64_t> largerProfile(profiles.size(), 0);
    std::vector<std::int64_t> largerShape(profiles.size(), 0);
    RandomNormals normals(20240611);
    std::vector<double> e(k);
    std::vector<double> z(k);
    for (std::int64_t person = 0; person < People; ++person) {
        for (int i = 0; i < k; ++i) {
            e[i] = normals.next();
            z[i] = 0.0;
            for (int j = 0; j <= i; ++j)
                z[i] += factor[i * k + j] * e[j];
        }
        const double profileD2 = distance.profileD2(z);
        const double shapeD2 = distance.shapeD2(z);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            largerProfile[c] += profileD2 > cases[c].profileD2;
            largerShape[c] += shapeD2 > cases[c].shapeD2;
        }
    }
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const double n = static_cast<double>(People);
        EXPECT_NEAR(cases[c].profilePercent, 100.0 * static_cast<double>(largerProfile[c]) / n,
                    Tolerance)
            << battery.name << ", profile " << c;
        EXPECT_NEAR(cases[c].shapePercent, 100.0 * static_cast<double>(largerShape[c]) / n,
                    Tolerance)
            << battery.name << ", profile " << c;
    }
}

// Profiles from the common to the rare, in z units.
TEST(ProfileAbnormality, AgreesWithTheWais3sSimulatedPopulation)
{
    ExpectPercentagesOfThePopulation(Wais3Battery(), {{0.67, -0.33, 0.0, -1.33},
                                                      {-1.0, -1.2, -0.8, -1.1},
                                                      {1.5, -0.5, 0.8, -2.0},
                                                      {0.2, 0.1, -0.1, 0.3}});
}

TEST(ProfileAbnormality, AgreesWithAFiveIndexBatterysSimulatedPopulation)
{
    ExpectPercentagesOfThePopulation(
        ReadBatteryFile(BRELVOX_BATTERY_DIR "/five_indices.brelvox.toml"),
        {{1.0, 0.5, -0.5, 0.0, -1.5}, {2.0, -1.0, 1.5, -2.0, 0.5}, {0.3, 0.3, 0.2, 0.4, 0.1}});
}

} // namespace
