#include "ExtendedPrecision.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr int X87SignificandBits = 64;
// Below the x87 format's smallest normal number, 2^-16382, its last place stays at 2^-16445.
constexpr int X87LowestPlace = -16445;

} // namespace

long double RoundedToSignificand(long double value, int bits, int lowestPlace)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    int exponent = 0;
    std::frexp(value, &exponent); // 2^(exponent-1) <= |value| < 2^exponent
    const int lastPlace = std::max(exponent - bits, lowestPlace);
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return std::ldexp(std::nearbyint(std::ldexp(value, -lastPlace)), lastPlace);
}

long double PrintedDifference(double minuend, double subtrahend)
{
    return ExtendedPrecision(static_cast<long double>(minuend) - subtrahend);
}

long double ExtendedPrecision(long double value)
{
    if constexpr (LDBL_MANT_DIG > X87SignificandBits)
        return RoundedToSignificand(value, X87SignificandBits, X87LowestPlace);
    else
        return value;
}
