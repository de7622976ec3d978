#include "report/ExtendedPrecision.h"

#include "support/NamedByRule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Values of one binade with a 60-bit significand, whose last place is 2^-59: the rounding
// the report's differences get on a target whose long double is wider than x87's, seen on
// a target whose long double holds more bits than the case needs.
constexpr long double Place = 0x1p-59L;

struct RoundingCase {
    const char* rule;
    long double value;
    int bits;
    int lowestPlace;
    long double expected;
};

class SignificandRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(SignificandRounding, RoundsToNearestWithTiesToEven)
{
    const RoundingCase& c = GetParam();
    EXPECT_EQ(RoundedToSignificand(c.value, c.bits, c.lowestPlace), c.expected) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SignificandRounding,
    ::testing::Values(
        RoundingCase{"a value that fits stays", 1 + Place, 60, -100, 1 + Place},
        RoundingCase{"a tie goes down to the even last place", 1 + Place / 2, 60, -100, 1},
        RoundingCase{"a tie goes up to the even last place", 1 + 3 * Place / 2, 60, -100,
                     1 + 2 * Place},
        RoundingCase{"past the tie rounds up", 1 + Place / 2 + Place / 8, 60, -100, 1 + Place},
        RoundingCase{"a negative value rounds as its magnitude", -(1 + 3 * Place / 2), 60, -100,
                     -(1 + 2 * Place)},
        RoundingCase{"rounding up carries into the next binade", 2 - Place / 4, 60, -100, 2},
        RoundingCase{"a last place held at the lowest place rounds there", 0x1.4p-9L, 64, -10,
                     0x1p-9L},
        RoundingCase{"zero stays", 0.0L, 60, -100, 0.0L},
        RoundingCase{"infinity stays", INFINITY, 60, -100, INFINITY}),
    NamedByRule());

} // namespace
