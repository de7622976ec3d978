/*
 * Writes charts with ProfileChartSvg, reads the markup back through the strict ParseXml and
 * compares the tree with where it came from: the layout for the place of each text, the chart's
 * content for the marks. LayOutProfileChart is run again with the same measure as the SVG, so both
 * must arrive at the same places. FixedMeasure keeps installed fonts out of the results.
 * ElementsNamed returns pointers into the parsed tree, so the root has to outlive them.
 */
#include "chartsvg/ProfileChartSvg.h"

#include "XmlTree.h"

#include "chart/ChartLayoutChecks.h"
#include "chart/ProfileChartLayout.h"
#include "chartsvg/SvgMarkup.h"
#include "support/Cases.h"
#include "support/TrioBattery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Every character half an em wide, lines 1.15 em high with their baseline 0.9 em down: the
// picture's places then follow from the layout alone.
class FixedMeasure : public SvgTextMeasure {
public:
    double width(const std::string& text, const ChartFont& font) const override
    {
        double characters = 0;
        // Adds 1 for each byte that starts a character: an em dash is the three bytes E2 80 94, of
        // which only E2 counts, so it is as wide as one letter.
        for (const char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return 0.5 * characters * font.points * ChartMmPerPoint;
    }
    double lineHeight(const ChartFont& font) const override
    {
        return 1.15 * font.points * ChartMmPerPoint;
    }
    double ascent(const ChartFont& font) const override { return 0.9 * font.points * ChartMmPerPoint; }
};

// Flattens the layout into the texts that have a place of their own. The marks beside the scores
// and in the caption are left out, so the list matches the drawn text elements only for a chart
// without numbered difference marks.
std::vector<PlacedText> EveryText(const ProfileChartLayout& layout)
{
    std::vector<PlacedText> texts = layout.heading;
    texts.push_back(layout.axisTitle);
    texts.insert(texts.end(), layout.tickLabels.begin(), layout.tickLabels.end());
    for (const LineLabel& label : layout.lineLabels)
        texts.insert(texts.end(), label.lines.begin(), label.lines.end());
    for (const PointLabel& label : layout.pointLabels) {
        texts.push_back(label.score);
        texts.push_back(label.percent);
    }
    for (const IndexLabel& label : layout.indexLabels) {
        texts.push_back(label.abbreviation);
        texts.insert(texts.end(), label.name.begin(), label.name.end());
    }
    for (const CaptionEntry& entry : layout.caption)
        texts.insert(texts.end(), entry.lines.begin(), entry.lines.end());
    return texts;
}

TEST(ProfileChartSvg, WorkedExampleIsWellFormedWithEveryTextOnItsBaseline)
{
    const FixedMeasure measure;
    const ProfileChartContent chart = ChartOf({"", {110, 95, 100, 80}, 4, DefaultBasis});
    const std::string svg = ProfileChartSvg(chart, measure);
    XmlElement root;
    // Parsed inside the assertion but declared outside it, so that a refusal prints the whole SVG
    // and the tree stays in use below.
    ASSERT_NO_THROW(root = ParseXml(svg)) << svg;

    EXPECT_EQ(root.name, "svg");
    // The viewBox and the size in millimetres have the same numbers, so one SVG unit is one
    // millimetre and the layout's places can be compared with the attributes unscaled.
    EXPECT_EQ(root.attributes["viewBox"], "0 0 160 120");
    EXPECT_EQ(root.attributes["width"], "160mm");
    EXPECT_EQ(root.attributes["height"], "120mm");
    EXPECT_EQ(root.attributes["role"], "img");
    ASSERT_FALSE(root.children.empty());
    EXPECT_EQ(root.children[0].name, "title");
    EXPECT_EQ(root.children[0].text, "Profile chart: " + chart.title);

    // Each text of the layout once, unescaped by the reader, at its box's left edge with its
    // baseline one ascent under the box's top.
    const std::vector<const XmlElement*> drawn = ElementsNamed(root, "text");
    std::multiset<std::string> shown;
    for (const XmlElement* text : drawn)
        shown.insert(text->text);
    const std::vector<PlacedText> texts = EveryText(LayOutProfileChart(chart, measure));
    // The equal count rules out extra texts; the loop below then finds each expected one.
    EXPECT_EQ(drawn.size(), texts.size());
    for (const PlacedText& placed : texts) {
        bool found = false;
        // x is compared as written, through SvgNumber; y is a sum of top and ascent, so it is
        // compared as a number, to within 0.001 mm.
        for (const XmlElement* text : drawn)
            found = found ||
                    (text->text == placed.text && text->attributes.at("x") == SvgNumber(placed.box.left) &&
                     std::abs(std::stod(text->attributes.at("y")) - placed.box.top -
                              measure.ascent(placed.font)) < 0.001);
        EXPECT_TRUE(found) << placed.text;
    }
    // Each of these must be the whole content of one text element, so the two sentences also have
    // to fit on a single line under this measure.
    for (const char* text : {"VC", "PO", "WM", "PS", "110", "95", "100", "80",
                             "Population mean 100", "No deviation from the case's mean is abnormal."})
        EXPECT_TRUE(shown.count(text)) << text;
    // The caption's apostrophe is written as a reference, not as markup.
    EXPECT_NE(svg.find("case&apos;s mean"), std::string::npos);
}

// Each abnormal result carries its own symbol, on its point's label and in the caption:
// a red triangle for a low score, a blue diamond for a deviation, a numbered square for a
// difference. Reference lines differ in pattern, not only in colour.
TEST(ProfileChartSvg, EveryMarkAndReferenceLineIsDrawnInItsOwnShape)
{
    struct Case {
        std::array<double, IndexCount> scores;
        DeviationBasis basis;
    };
    // Criterion 0 is used so that both charts have abnormal results. The first basis gives
    // deviations; the second gives six abnormal differences, each marked on both its Indices:
    // twelve marks before the caption's are added.
    for (const Case& c : {Case{{110, 95, 100, 80}, DeviationBasis::ComparisonToMean},
                          Case{{50, 75, 100, 125}, DeviationBasis::PairwiseComparisons}}) {
        const ProfileChartContent chart = ChartOf({"", c.scores, 0, c.basis});
        std::map<ChartMarkKind, std::size_t> marks;
        for (const ChartPoint& point : chart.points)
            for (const ChartMark& mark : point.marks)
                ++marks[mark.kind];
        // A caption line without a mark adds nothing here, whatever kind its mark holds.
        for (const ChartCaptionLine& line : chart.caption)
            marks[line.mark.kind] += line.marked;
        const XmlElement root = ParseXml(ProfileChartSvg(chart, FixedMeasure()));

        std::map<ChartMarkKind, std::size_t> drawn;
        for (const XmlElement* polygon : ElementsNamed(root, "polygon")) {
            const std::string& points = polygon->attributes.at("points");
            // A corner is written as "x,y", so the commas count the corners: three for a triangle,
            // four for a diamond. Shape and fill must both fit, and other polygons are passed
            // over.
            const std::size_t corners = std::count(points.begin(), points.end(), ',');
            const std::string& fill = polygon->attributes.at("fill");
            if (corners == 3 && fill == SvgColour(ChartCutoffRed))
                ++drawn[ChartMarkKind::LowScore];
            if (corners == 4 && fill == SvgColour(ChartCaseMeanBlue))
                ++drawn[ChartMarkKind::Deviation];
        }
        // Only the numbers inside difference squares are expected to have a text-anchor. Were
        // another text given one, std::stoi would throw on its words and fail the test.
        for (const XmlElement* text : ElementsNamed(root, "text"))
            if (text->attributes.count("text-anchor") && std::stoi(text->text) > 0)
                ++drawn[ChartMarkKind::Difference];
        // Without these two checks, a chart with no marks would pass the comparison below as 0
        // equal to 0.
        EXPECT_GT(marks[ChartMarkKind::LowScore], 0u);
        EXPECT_GT(marks[c.basis == DeviationBasis::ComparisonToMean ? ChartMarkKind::Deviation
                                                                     : ChartMarkKind::Difference],
                  0u);
        // A kind that is absent from a map reads as 0, so a difference drawn on the chart of
        // deviations is caught as well.
        for (const ChartMarkKind kind :
             {ChartMarkKind::LowScore, ChartMarkKind::Deviation, ChartMarkKind::Difference})
            EXPECT_EQ(drawn[kind], marks[kind]) << static_cast<int>(kind);

        std::set<std::string> patterns;
        // The stroke width of 0.35 picks out the reference lines. Dashes are multiples of that
        // width: 4 and 2 give 1.4 and 0.7, and the dot of 1 gives 0.35.
        for (const XmlElement* line : ElementsNamed(root, "line"))
            if (line->attributes.at("stroke-width") == "0.35")
                patterns.insert(line->attributes.count("stroke-dasharray")
                                    ? line->attributes.at("stroke-dasharray")
                                    : "solid");
        EXPECT_EQ(patterns, (std::set<std::string>{"solid", "1.4 0.7", "1.4 0.7 0.35 0.7"}));
    }
}

TEST(ProfileChartSvg, BatteryNamesAreWrittenAsTextNeverAsMarkup)
{
    Battery battery = TrioBattery();
    // All five characters that XML has predefined references for, so each replacement is tried
    // once.
    battery.name = "Q<&>\"'";
    // Written unescaped, this would close its text element early and open a script element that
    // nothing closes.
    battery.indices[0].name = "Alpha </text><script>";
    const CaseInput input{
        {4, 10, 13}, AbnormalityCriterion(4), DeviationBasis::PairwiseComparisons, {}};
    const ProfileChartContent chart =
        ComposeBatteryProfileChart(battery, input, AnalyseCase(battery, TrioSpreads(), input), ".");
    const std::string svg = ProfileChartSvg(chart, FixedMeasure());

    XmlElement root;
    ASSERT_NO_THROW(root = ParseXml(svg)) << svg;
    EXPECT_TRUE(ElementsNamed(root, "script").empty());
    EXPECT_EQ(root.children[0].text, "Profile chart: " + chart.title);
    EXPECT_NE(svg.find("Q&lt;&amp;&gt;&quot;&apos;"), std::string::npos);
    bool nameShown = false;
    // Looks only for the part of the name after its space, which is found whether or not the label
    // wraps there.
    for (const XmlElement* text : ElementsNamed(root, "text"))
        nameShown = nameShown || text->text.find("</text><script>") != std::string::npos;
    EXPECT_TRUE(nameShown);
}

} // namespace
