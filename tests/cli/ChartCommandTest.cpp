/*
 * Runs the report tool with --chart and reads the drawing back. RenderChart returns the file's
 * bytes; for SVG, TextsOf pulls out the text elements in document order, and DrawnAxis turns their
 * heights into scores, so places are checked against the drawing's own scale and not against fixed
 * coordinates. PNG and PDF are judged by their signature and size fields. Failing runs must give
 * their exit status and message, and where a scratch folder is used it must stay empty.
 */
#include "ReportTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <regex>

namespace {

// One text element of the SVG: where it starts and what it says.
struct SvgText {
    // In the drawing's own units; y grows downward, so a higher score has a smaller y.
    double x = 0.0;
    double y = 0.0;
    std::string text;
};

// Read as C++ reads it, whatever the locale.
double Number(const std::string& text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Unescaped(std::string text)
{
    // &amp; comes last: taken first, it would turn "&amp;lt;" into "&lt;" and a later step into
    // "<", where the text says "&lt;".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // The search goes on one past the character put in, so an "&" just restored is not read again.
    for (const auto& [entity, character] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    return text;
}

std::vector<SvgText> TextsOf(const std::string& svg)
{
    // Static, so the costly pattern is built once. It wants x directly before y and plain text
    // inside; an element with children such as tspan is passed over.
    static const std::regex element(
        R"re(<text[^>]*? x="([-0-9.e]+)" y="([-0-9.e]+)"[^>]*>([^<]*)</text>)re");
    std::vector<SvgText> texts;
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), element);
         match != std::sregex_iterator(); ++match)
        texts.push_back({Number((*match)[1]), Number((*match)[2]), Unescaped((*match)[3])});
    return texts;
}

// The result points into `texts`, which must outlive it unchanged; nullptr means that no element
// has exactly this text.
const SvgText* Find(const std::vector<SvgText>& texts, const std::string& text)
{
    for (const SvgText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

// The last text of its kind: a point's label is drawn after a tick label of the same text.
const SvgText* FindLast(const std::vector<SvgText>& texts, const std::string& text)
{
    for (auto t = texts.rbegin(); t != texts.rend(); ++t)
        if (t->text == text)
            return &*t;
    return nullptr;
}

std::string RenderChart(const std::string& fileName, const std::vector<std::string>& arguments,
                        ScratchFolder& folder)
{
    std::vector<std::string> all = {"--chart", folder.file(fileName)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const ProcessOutcome run = RunReportTool(all);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    return ReadBytes(folder.file(fileName));
}

// The standard-score axis as drawn: from the baselines of its tick labels 40 and 160.
class DrawnAxis {
public:
    explicit DrawnAxis(const std::vector<SvgText>& texts)
    {
        const SvgText* low = Find(texts, "40");
        const SvgText* high = Find(texts, "160");
        // A constructor cannot hold an ASSERT; the exception ends the test, and GoogleTest reports
        // it as a failure.
        if (low == nullptr || high == nullptr)
            throw std::runtime_error("the axis has no tick labels 40 and 160");
        m_y40 = low->y;
        m_y160 = high->y;
    }

    // The score at which a text's baseline stands, as its tick label's would.
    double scoreAt(double y) const { return 40.0 + (m_y40 - y) / (m_y40 - m_y160) * 120.0; }

private:
    // With m_y40 = 300 and m_y160 = 60, a baseline at 180 gives 40 + 120 / 240 * 120 = 100.
    double m_y40;
    double m_y160;
};

TEST(ChartCommand, SvgShowsEachScoreAtItsPlaceOnTheAxis)
{
    ScratchFolder folder;
    const std::vector<SvgText> texts =
        TextsOf(RenderChart("profile.svg", {"110", "95", "100", "80"}, folder));

    // The title, on one line or wrapped after its dash.
    const std::string title = "Brelvox: Analysis of WAIS-III Index Scores \u2014";
    const std::string chosen = "abnormal: less than 5% of normal population";
    EXPECT_TRUE(Find(texts, title + " " + chosen) || (Find(texts, title) && Find(texts, chosen)));
    // Ticks one standard deviation apart, evenly spaced.
    const DrawnAxis axis(texts);
    // 40 and 160 fit by definition, being the axis's own anchors; the seven ticks between them
    // show that the scale is linear.
    for (int tick = 40; tick <= 160; tick += 15) {
        const SvgText* label = Find(texts, std::to_string(tick));
        ASSERT_NE(label, nullptr) << tick;
        EXPECT_NEAR(axis.scoreAt(label->y), tick, 0.01);
    }

    const std::array<const char*, 4> scores = {"110", "95", "100", "80"};
    // From the normal curve with mean 100 and deviation 15: 110 lies 0.667 deviations up, and
    // 74.75% of the population is lower.
    const std::array<const char*, 4> percents = {"74.75% lower", "36.94% lower", "50.00% lower",
                                                 "9.12% lower"};
    const std::array<const char*, 4> indices = {"VC", "PO", "WM", "PS"};
    double previousX = 0.0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        SCOPED_TRACE(indices[i]);
        // 100 is both a tick and WM's score, so the first match would be the tick label.
        const SvgText* score = FindLast(texts, scores[i]);
        const SvgText* percent = Find(texts, percents[i]);
        const SvgText* index = Find(texts, indices[i]);
        ASSERT_TRUE(score != nullptr && percent != nullptr && index != nullptr);
        // A point's label stands beside it, above or below its line.
        EXPECT_NEAR(axis.scoreAt(score->y), Number(scores[i]), 12.0);
        EXPECT_GT(percent->y, score->y) << "the percentage under the score";
        EXPECT_NEAR(percent->x, score->x, 0.01);
        EXPECT_GT(score->x, previousX) << "Indices left to right in order";
        // The name has to start 2 to 22 units left of the label.
        EXPECT_NEAR(index->x, score->x - 12.0, 10.0) << "named under its point";
        EXPECT_LT(axis.scoreAt(index->y), 40.0);
        previousX = score->x;
    }

    // The reference lines are named beside the plot, top to bottom as they lie.
    const SvgText* populationMean = Find(texts, "Population mean 100");
    // (110 + 95 + 100 + 80) / 4 = 96.25; the cut-off is about 100 - 1.645 * 15 = 75.33.
    const SvgText* caseMean = Find(texts, "Case mean 96.25");
    const SvgText* cutoff = Find(texts, "Low cut-off 75.33");
    const SvgText* criterion = Find(texts, "5% of normal");
    ASSERT_TRUE(populationMean && caseMean && cutoff && criterion);
    EXPECT_LT(populationMean->y, caseMean->y);
    EXPECT_LT(caseMean->y, cutoff->y);
    EXPECT_LT(cutoff->y, criterion->y);
    EXPECT_NEAR(axis.scoreAt(cutoff->y), 75.33, 6.0);
    // The tick loop has already shown that a text "100" exists, so this Find cannot give nullptr.
    EXPECT_GT(populationMean->x, Find(texts, "100")->x);

    EXPECT_NE(Find(texts, "No score is abnormally low (below 75.33)."), nullptr);
    EXPECT_NE(Find(texts, "No deviation from the case's mean is abnormal."), nullptr);
}

TEST(ChartCommand, SvgMarksAndNamesEveryAbnormalResult)
{
    // Criterion 4, pairwise: VC 75 is abnormally low and VC minus WM is abnormal.
    ScratchFolder folder;
    const std::vector<SvgText> texts = TextsOf(
        RenderChart("marks.svg", {"--basis", "pairwise", "75", "76", "100", "100"}, folder));
    // 75 is below the cut-off by 0.33, while PO 76 clears it.
    EXPECT_NE(Find(texts, "Abnormally low score (below 75.33): VC 75, 4.78% score lower"), nullptr);
    const auto difference = std::find_if(texts.begin(), texts.end(), [](const SvgText& t) {
        return t.text.rfind("Abnormal difference: VC minus WM = -25, larger in ", 0) == 0;
    });
    ASSERT_NE(difference, texts.end());
    // The difference's number stands in the labels of VC and of WM, and before its caption
    // line.
    std::vector<const SvgText*> numbers;
    // Document order gives the indexes below their meaning: VC's label, WM's label, then the
    // caption. The size is asserted before they are used.
    for (const SvgText& t : texts)
        if (t.text == "1")
            numbers.push_back(&t);
    ASSERT_EQ(numbers.size(), 3u);
    const DrawnAxis axis(texts);
    EXPECT_NEAR(axis.scoreAt(numbers[0]->y), 75.0, 20.0);
    EXPECT_NEAR(axis.scoreAt(numbers[1]->y), 100.0, 20.0);
    const std::array<const char*, 4> indices = {"VC", "PO", "WM", "PS"};
    // Picks the index name with the smallest horizontal distance. The names stand under their
    // points, so this tells whose label carries the number.
    const auto nearestIndex = [&](const SvgText* number) {
        const auto distance = [&](const char* index) {
            return std::abs(Find(texts, index)->x - number->x);
        };
        return *std::min_element(indices.begin(), indices.end(), [&](const char* a, const char* b) {
            return distance(a) < distance(b);
        });
    };
    EXPECT_STREQ(nearestIndex(numbers[0]), "VC");
    EXPECT_STREQ(nearestIndex(numbers[1]), "WM");
    EXPECT_NEAR(numbers[2]->y, difference->y, 3.0);
    EXPECT_LT(numbers[2]->x, difference->x);
    EXPECT_EQ(Find(texts, "No pairwise difference is abnormal."), nullptr);
}

// Reads four bytes, the highest first, as PNG stores its sizes; `at` + 4 must not pass the end.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Without the cast a byte from 0x80 on could be negative and fill the upper bits with ones.
    // 1417 is 00 00 05 89, so the height read below has such a byte.
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(ChartCommand, PngAndPdfAreWrittenAtTheChartsSize)
{
    ScratchFolder folder;
    const std::vector<std::string> scores = {"110", "95", "100", "80"};

    // The capital ending shows that the case of the letters does not matter.
    const std::string png = RenderChart("profile.PNG", scores, folder);
    // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 bytes make 24; the reads at
    // 16 and 20 need them.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // 16 x 12 cm at 300 dots per inch.
    EXPECT_EQ(BigEndian(png, 16), 1890u);
    // 12 / 2.54 * 300 = 1417.3 and, for the width, 16 / 2.54 * 300 = 1889.8, each rounded.
    EXPECT_EQ(BigEndian(png, 20), 1417u);

    const std::string pdf = RenderChart("profile.pdf", scores, folder);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    std::smatch box;
    // The page's size has to stand uncompressed in the file to be found. `box` refers into `pdf`,
    // which therefore has to be a named string.
    ASSERT_TRUE(
        std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
    // In points: 160 x 120 mm.
    EXPECT_NEAR(Number(box[1]), 160 / 25.4 * 72, 1.0);
    EXPECT_NEAR(Number(box[2]), 120 / 25.4 * 72, 1.0);
}

TEST(ChartCommand, ChartFileOfAnotherKindIsAUsageError)
{
    ScratchFolder folder;
    // Another ending, none at all, and a right one that is not the last.
    for (const char* name : {"profile.jpg", "profile", "profile.svg.txt"}) {
        SCOPED_TRACE(name);
        const ProcessOutcome run =
            RunReportTool({"--chart", folder.file(name), "110", "95", "100", "80"});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.err.find("--chart: the chart's file name must end in .svg, .png or .pdf"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("Usage: brelvox-report [OPTIONS] VC PO WM PS\n"), std::string::npos);
    }
    EXPECT_TRUE(folder.fileNames().empty());
}

TEST(ChartCommand, RejectedScoreDrawsNothing)
{
    ScratchFolder folder;
    const ProcessOutcome run =
        RunReportTool({"--chart", folder.file("profile.svg"), "49", "100", "100", "100"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "brelvox-report: INPUT ERROR (Verbal Comprehension Index score: 49.000) "
                       "The valid range for WAIS-III Index scores is 50 to 150\n");
    EXPECT_TRUE(folder.fileNames().empty());
}

TEST(ChartCommand, UnwritableChartIsAnIoFailure)
{
    // /sys refuses new files even to root, so the failure does not depend on who runs the test.
    const ProcessOutcome run =
        RunReportTool({"--chart", "/sys/brelvox-profile.svg", "110", "95", "100", "80"});
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.err, "brelvox-report: /sys/brelvox-profile.svg: File access denied\n");
}

} // namespace
