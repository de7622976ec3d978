/*
 * Checks how chart text is wrapped into lines, with a measure that makes every character one
 * millimetre wide, so that each width in the table is simply a count of characters.
 */
#include "chart/ChartText.h"

#include <gtest/gtest.h>

namespace {

// One millimetre for each character, whatever the font.
class OneMillimetreEach : public ChartTextMeasure {
public:
    double width(const std::string& text, const ChartFont&) const override
    {
        double width = 0.0;
        // UTF-8 continuation bytes add nothing, so the three bytes of an em dash count as one
        // character.
        for (const char c : text)
            width += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0.0 : 1.0;
        return width;
    }
    double lineHeight(const ChartFont&) const override { return 3.0; }
};

std::vector<std::string> Wrapped(const std::string& text, double width)
{
    return WrapChartText(text, width, ChartFont{}, OneMillimetreEach());
}

using Lines = std::vector<std::string>;

TEST(ChartText, WrapsBetweenWordsWithinTheWidth)
{
    const struct {
        const char* rule;
        std::string text;
        double width;
        Lines lines;
    } cases[] = {
        {"text that fits stays on one line", "Case mean 96.25", 15, {"Case mean 96.25"}},
        {"breaks fall between words", "Case mean 96.25", 14, {"Case mean", "96.25"}},
        {"a line break always breaks",
         "Low cut-off 85\n15.87% of normal",
         40,
         {"Low cut-off 85", "15.87% of normal"}},
        {"a word wider than the line stands alone",
         "a Comprehension b",
         5,
         {"a", "Comprehension", "b"}},
        {"a comparison stays with its number",
         "larger in < 0.001% of",
         13,
         {"larger in", "< 0.001% of"}},
        {"a title too wide breaks after its dash first",
         "Brelvox: Analysis \u2014 abnormal: less than 5%",
         30,
         {"Brelvox: Analysis \u2014", "abnormal: less than 5%"}},
        {"a dash in text that fits does not break it", "A \u2014 B", 10, {"A \u2014 B"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wrapped(c.text, c.width), c.lines) << c.rule;
}

} // namespace
