#include "analysis/ProfileAbnormality.h"

#include <gtest/gtest.h>

#include <Eigen/Core>
#include <Eigen/QR>
#include <cmath>
#include <vector>

namespace {

// Every correlation r, 1 on the diagonal: k x k row by row.
std::vector<double> Uniform(int k, double r)
{
    std::vector<double> matrix(static_cast<std::size_t>(k * k), r);
    for (int i = 0; i < k; ++i)
        matrix[static_cast<std::size_t>(i * k + i)] = 1.0;
    return matrix;
}

// The WAIS-III's matrix, as the built-in battery holds it.
const std::vector<double> Wais3 = {1.00, 0.67, 0.65, 0.53, //
                                   0.67, 1.00, 0.63, 0.60, //
                                   0.65, 0.63, 1.00, 0.55, //
                                   0.53, 0.60, 0.55, 1.00};

TEST(ProfileDistance, HandWorkedCases)
{
    const struct {
        const char* rule;
        std::vector<double> matrix;
        std::vector<double> z;
        double profileD2;
        double profilePercent;
        double shapeD2;
        double shapePercent;
    } cases[] = {
        // R = [1 .5; .5 1], R^-1 = (4/3) [1 -.5; -.5 1]; z = (1, -1):
        // D^2 = (4/3)(1 + 1 + 2 x .5) = 4, 2 degrees: 100 e^(-4/2) = 13.5335%.
        // Shape: (z1 - z2)^2 / (2 - 2r) = 4 / 1 = 4, 1 degree: 100 P(|Z| > 2) = 4.5500%.
        {"two Indices", Uniform(2, 0.5), {1, -1}, 4.0, 13.533528324, 4.0, 4.5500263896},
        // R = .5 I + .5 11', R^-1 = 2 (I - 11'/4); z = (1, 0, -1) sums to 0: D^2 = 2 z'z = 4;
        // 3 degrees: 100 (erfc(sqrt 2) + sqrt(8/pi) e^-2) = 26.1464%.
        // Shape: S = C R C = .5 C, S^+ = 2 C, d = z: D^2 = 2 x 2 = 4; 2 degrees: 13.5335%.
        {"three Indices of one correlation",
         Uniform(3, 0.5),
         {1, 0, -1},
         4.0,
         26.146412995,
         4.0,
         13.533528324},
        // R = I: D^2 = 1 + 4 + 0 + 1 = 6, 4 degrees: 100 e^-3 (1 + 3) = 19.9148%.
        // Shape: d = z - 0.5 = (0.5, 1.5, -0.5, -1.5), d'd = 5; 3 degrees:
        // 100 (erfc(sqrt 2.5) + sqrt(10/pi) e^-2.5) = 17.1797%.
        {"uncorrelated Indices",
         Uniform(4, 0.0),
         {1, 2, 0, -1},
         6.0,
         19.914827347,
         5.0,
         17.179714429},
    };
    for (const auto& c : cases) {
        const ProfileDistance distance(c.matrix, static_cast<int>(c.z.size()));
        const ProfileAbnormality result = distance.assess(c.z);
        EXPECT_NEAR(result.profileD2, c.profileD2, 1e-12) << c.rule;
        EXPECT_NEAR(result.profilePercent, c.profilePercent, 1e-8) << c.rule;
        EXPECT_NEAR(result.shapeD2, c.shapeD2, 1e-12) << c.rule;
        EXPECT_NEAR(result.shapePercent, c.shapePercent, 1e-8) << c.rule;
        EXPECT_EQ(result.profileDegrees, static_cast<int>(c.z.size())) << c.rule;
        EXPECT_EQ(result.shapeDegrees, static_cast<int>(c.z.size()) - 1) << c.rule;
    }
}

TEST(ProfileDistance, TwoIndicesGiveTheShapeOfTheirDifference)
{
    for (double r : {-0.3, 0.0, 0.45, 0.9})
        for (const std::vector<double>& z :
             {std::vector<double>{0.4, -1.3}, {2.5, 2.0}, {-3.3, 3.3}}) {
            const double expected = (z[0] - z[1]) * (z[0] - z[1]) / (2.0 - 2.0 * r);
            EXPECT_NEAR(ProfileDistance(Uniform(2, r), 2).shapeD2(z), expected, 1e-12 * expected)
                << "r = " << r;
        }
}

TEST(ProfileDistance, EqualScoresHaveNoShape)
{
    for (double level : {-2.0, 0.0, 1.0 / 3.0, 3.1})
        for (int k : {2, 5, 8}) {
            const ProfileAbnormality result =
                ProfileDistance(Uniform(k, 0.6), k).assess(std::vector<double>(k, level));
            EXPECT_EQ(result.shapeD2, 0.0) << k << " at " << level;
            EXPECT_EQ(result.shapePercent, 100.0) << k << " at " << level;
        }
    const ProfileAbnormality average = ProfileDistance(Wais3, 4).assess({0, 0, 0, 0});
    EXPECT_EQ(average.profileD2, 0.0);
    EXPECT_EQ(average.profilePercent, 100.0);
}

// The shape's distance through the contrasts is the one through the pseudo-inverse of
// S = C R C, here from a complete orthogonal decomposition.
TEST(ProfileDistance, ShapeIsThatOfThePseudoInverse)
{
    Eigen::Matrix4d r;
    for (int i = 0; i < 16; ++i)
        r(i / 4, i % 4) = Wais3[static_cast<std::size_t>(i)];
    const Eigen::Matrix4d c = Eigen::Matrix4d::Identity() - Eigen::Matrix4d::Constant(0.25);
    const Eigen::Matrix4d pseudoInverse =
        Eigen::CompleteOrthogonalDecomposition<Eigen::Matrix4d>(c * r * c).pseudoInverse();
    const ProfileDistance distance(Wais3, 4);
    for (const Eigen::Vector4d& z :
         {Eigen::Vector4d(0.67, -0.33, 0, -1.33), Eigen::Vector4d(-3.3, 3.3, -3.3, 3.3),
          Eigen::Vector4d(1.0, 1.1, 0.9, 1.05)}) {
        const Eigen::Vector4d d = c * z;
        const double expected = d.dot(pseudoInverse * d);
        EXPECT_NEAR(distance.shapeD2({z[0], z[1], z[2], z[3]}), expected, 1e-10 * (1 + expected));
    }
}

// For the corners and middle of the WAIS-III's range, in every combination: a distance is
// never negative and a percentage lies in [0, 100].
TEST(ProfileDistance, EveryPercentageLiesBetweenNoneAndAll)
{
    const double grid[] = {-10.0 / 3.0, -1.0, -0.1, 0.0, 0.7, 10.0 / 3.0};
    const ProfileDistance distance(Wais3, 4);
    for (double a : grid)
        for (double b : grid)
            for (double c : grid)
                for (double d : grid) {
                    const ProfileAbnormality result = distance.assess({a, b, c, d});
                    ASSERT_GE(result.profileD2, 0.0);
                    ASSERT_GE(result.shapeD2, 0.0);
                    ASSERT_LE(result.shapeD2, result.profileD2 + 1e-9);
                    for (double percent : {result.profilePercent, result.shapePercent}) {
                        ASSERT_GE(percent, 0.0);
                        ASSERT_LE(percent, 100.0);
                    }
                }
}

} // namespace
