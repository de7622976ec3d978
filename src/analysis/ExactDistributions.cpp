#include "ExactDistributions.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace {

// Without promotion the library computes a double in doubles: on x86 it would otherwise
// take the 80-bit long double, and under WebAssembly a 128-bit one in software, and the
// last digits of the two would differ.
using DoublePrecision = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

} // namespace

double TwoTailedNormalP(double z)
{
    // P(|Z| >= |z|) = erfc(|z| / sqrt 2), without the cancellation of 1 - cdf.
    return boost::math::erfc(std::fabs(z) / std::sqrt(2.0), DoublePrecision());
}

double TwoTailedNormalCriticalValue(double level)
{
    const boost::math::normal_distribution<double, DoublePrecision> standard;
    return boost::math::quantile(boost::math::complement(standard, level / 2.0));
}

double ChiSquaredUpperTail(double x, int degrees)
{
    // Q(k / 2, x / 2), the upper tail of the chi-squared distribution of k degrees.
    return boost::math::gamma_q(degrees / 2.0, x / 2.0, DoublePrecision());
}
