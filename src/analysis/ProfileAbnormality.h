#pragma once

#include <vector>

// How unusual a case's whole profile of Index z-scores is in the population, whose
// z-scores are taken as multivariate normal with the battery's correlation matrix R: the
// squared distance of the profile in the metric of R, and that of its shape alone (each
// score less the case's mean), with the percentage of the population whose distance is
// larger.
struct ProfileAbnormality {
    double profileD2 = 0.0; // z' R^-1 z
    int profileDegrees = 0; // k
    double profilePercent = 100.0;
    double shapeD2 = 0.0; // d' S^+ d, d = z - mean(z), S = C R C
    int shapeDegrees = 0; // k - 1
    double shapePercent = 100.0;
};

// The distances for one battery's matrix, which is inverted once for all its cases.
class ProfileDistance {
public:
    // `correlations` is the full k x k matrix, row by row, with 1 on the diagonal; expects
    // k >= 2 and the matrix positive definite.
    ProfileDistance(const std::vector<double>& correlations, int k);

    // Expects k z-scores.
    double profileD2(const std::vector<double>& z) const;
    double shapeD2(const std::vector<double>& z) const;
    ProfileAbnormality assess(const std::vector<double>& z) const;

private:
    int m_k;
    std::vector<double> m_inverse;         // R^-1, row by row
    std::vector<double> m_contrastInverse; // (A R A')^-1 for the contrasts A = [I | -1]
};
