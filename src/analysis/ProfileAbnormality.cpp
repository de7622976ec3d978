#include "ProfileAbnormality.h"

#include "ExactDistributions.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>

namespace {

std::vector<double> RowByRow(const Eigen::MatrixXd& matrix)
{
    std::vector<double> cells;
    for (Eigen::Index r = 0; r < matrix.rows(); ++r)
        for (Eigen::Index c = 0; c < matrix.cols(); ++c)
            cells.push_back(matrix(r, c));
    return cells;
}

// x' W x, W symmetric and row by row, of the size of x.
double QuadraticForm(const std::vector<double>& w, const std::vector<double>& x)
{
    const std::size_t k = x.size();
    double sum = 0.0;
    for (std::size_t r = 0; r < k; ++r) {
        double row = 0.0;
        for (std::size_t c = 0; c < k; ++c)
            row += w[r * k + c] * x[c];
        sum += x[r] * row;
    }
    // Rounding can leave a distance of an all-but-flat profile a hair below 0.
    return sum > 0.0 ? sum : 0.0;
}

} // namespace

ProfileDistance::ProfileDistance(const std::vector<double>& correlations, int k) : m_k(k)
{
    const Eigen::MatrixXd r =
        Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>(
            correlations.data(), k, k);
    const Eigen::MatrixXd identity = Eigen::MatrixXd::Identity(k, k);
    m_inverse = RowByRow(r.llt().solve(identity));

    // The shape lives in the k - 1 dimensions orthogonal to (1, ..., 1). With the contrasts
    // A = [I | -1] (each Index less the last), whose rows span that space, d' S^+ d equals
    // (A z)' (A R A')^-1 (A z): A' (A R A')^-1 A is the pseudo-inverse of S = C R C whatever
    // contrasts span the space, and A d = A z. A R A' is positive definite, so no eigenvalue
    // has to be judged zero, and equal scores give contrasts of exactly 0.
    Eigen::MatrixXd contrasts = Eigen::MatrixXd::Zero(k - 1, k);
    contrasts.leftCols(k - 1) = Eigen::MatrixXd::Identity(k - 1, k - 1);
    contrasts.col(k - 1).setConstant(-1.0);
    const Eigen::MatrixXd contrasted = contrasts * r * contrasts.transpose();
    m_contrastInverse = RowByRow(contrasted.llt().solve(Eigen::MatrixXd::Identity(k - 1, k - 1)));
}

double ProfileDistance::profileD2(const std::vector<double>& z) const
{
    return QuadraticForm(m_inverse, z);
}

double ProfileDistance::shapeD2(const std::vector<double>& z) const
{
    std::vector<double> contrasts;
    for (int i = 0; i + 1 < m_k; ++i)
        contrasts.push_back(z[i] - z[m_k - 1]);
    return QuadraticForm(m_contrastInverse, contrasts);
}

ProfileAbnormality ProfileDistance::assess(const std::vector<double>& z) const
{
    ProfileAbnormality result;
    result.profileD2 = profileD2(z);
    result.profileDegrees = m_k;
    result.profilePercent = 100.0 * ChiSquaredUpperTail(result.profileD2, m_k);
    result.shapeD2 = shapeD2(z);
    result.shapeDegrees = m_k - 1;
    result.shapePercent = 100.0 * ChiSquaredUpperTail(result.shapeD2, m_k - 1);
    return result;
}
