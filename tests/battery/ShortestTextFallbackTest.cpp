// Built with BRELVOX_NO_FLOAT_CHARCONV, as for a standard library without floating-point
// to_chars: the C library's text must be the very text the native build writes.
#include "battery/ShortestText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string ToCharsText(double value)
{
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

} // namespace

TEST(ShortestTextFallback, WritesWhatToCharsWrites)
{
    // A battery's means, deviations and correlations, and the turns between fixed and
    // exponent notation.
    for (double value : {100.0, 15.0, -100.0, 0.0, 0.85, 0.7071067811865476, 2.5, 0.1, 1e-7, 1e-4,
                         1e-3, 1e15, 1e16, 1e21, 1e22, 123456789.125, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(ShortestText(value), ToCharsText(value)) << value;
}

TEST(ShortestTextFallback, WritesWhatToCharsWritesForAnyFiniteDouble)
{
    std::mt19937_64 generator(20261215);
    std::uniform_real_distribution<double> score(-1000.0, 1000.0);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = generator();
        double anyValue = 0.0;
        std::memcpy(&anyValue, &bits, sizeof anyValue);
        for (double value : {anyValue, score(generator)}) {
            if (std::isfinite(value)) {
                ASSERT_EQ(ShortestText(value), ToCharsText(value)) << bits;
            }
        }
    }
}
