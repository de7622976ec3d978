/*
 * Pins the exact text the SVG helpers give for numbers, escaped strings and one colour, each
 * compared with a literal.
 */
#include "chartsvg/SvgMarkup.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(SvgMarkup, NumbersAreThousandthsWithAFullStopAndNoTrailingZeros)
{
    // Both 0.0004 and -0.0004 round away at three decimals, and the negative one must not leave
    // "-0".
    const std::pair<double, const char*> rows[] = {
        {0, "0"},        {160, "160"},          {12.5, "12.5"},      {-0.25, "-0.25"},
        {0.0004, "0"},   {-0.0004, "0"},        {2.8222, "2.822"},   {1.0005, "1.001"},
        {0.07, "0.07"},  {-123.4567, "-123.457"}};
    for (const auto& [value, text] : rows)
        EXPECT_EQ(SvgNumber(value), text) << value;
}

TEST(SvgMarkup, EscapesMarkupAndDropsWhatXmlCannotHold)
{
    EXPECT_EQ(SvgEscaped("a<b & \"c\" 'd' >\x01\x1f\te \u2014 \u00e9"),
              "a&lt;b &amp; &quot;c&quot; &apos;d&apos; &gt;\te \u2014 \u00e9");
    EXPECT_EQ(SvgColour(ChartCutoffRed), "#aa1414");
}

} // namespace
