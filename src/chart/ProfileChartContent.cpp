/*
 * Turns one case's analysis into what the chart says and where its values stand on the axis.
 * ComposeBatteryProfileChart fills the title, the points and the reference lines, then adds the
 * caption, whose helpers read labels back from the points and so need these filled first. Numbers
 * formats the figures with the caller's decimal mark, and AxisScore converts a battery's own scale
 * to the axis, so labels keep the battery's scores while positions do not. AddConfidenceBars works
 * on a chart already composed, because it loops over its points and adds the last caption line.
 */
#include "ProfileChartContent.h"

#include "analysis/ReliabilityAnalysis.h"
#include "report/ExtendedPrecision.h"
#include "report/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The basis in the chart's own words: the worksheet's item speaks of "individuals'" mean,
// which a reader of one case's chart would take for a group's.
constexpr std::array<const char*, 2> BasisTexts = {
    "The Indices compared pairwise",
    "Each Index compared with the case's own mean",
};

class Numbers {
public:
    // Copies the mark, so the object does not depend on the caller's view staying alive.
    explicit Numbers(std::string_view decimalMark) : m_mark(decimalMark) {}

    // As many decimals as it has, up to `most`: 110, 97.5, 75.33.
    std::string brief(long double value, int most = 2) const
    {
        std::string text = FormatFixed(value, 0, most, m_mark);
        // Without a mark the zeros belong to the whole number: stripping "110" would leave "11".
        if (text.find(m_mark) == std::string::npos)
            return text;
        // Ends at the last non-zero digit or at the mark: "97.50" becomes "97.5", "110.00" becomes
        // "110.".
        while (text.back() == '0')
            text.pop_back();
        // The mark is compared as a whole string, since it may be longer than one byte; "110."
        // ends as "110".
        if (text.size() >= m_mark.size() &&
            text.compare(text.size() - m_mark.size(), m_mark.size(), m_mark) == 0)
            text.resize(text.size() - m_mark.size());
        return text;
    }

    std::string fixed(long double value, int decimals) const
    {
        return FormatFixed(value, 0, decimals, m_mark);
    }

    // A percentage too small to show a digit at `decimals` reads as less than the smallest
    // it could show ("< 0.001"): a printed zero would say that nobody shows it.
    std::string percent(double value, int decimals) const
    {
        const std::string text = fixed(value, decimals);
        // Judges the printed text, not the value, so that it agrees with the rounding: at 3
        // decimals 0.0004 prints as "0.000" and becomes "< 0.001", while 0.0006 stays "0.001". The
        // digits are taken as unsigned char because isdigit is undefined for negative values.
        const bool roundsToZero = std::none_of(
            text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) && c != '0'; });
        return roundsToZero ? "< " + fixed(std::pow(10.0, -decimals), decimals) : text;
    }

    // A deviation shows its direction: +13.75 above the case's mean, -16.25 below it.
    std::string signedFixed(long double value, int decimals) const
    {
        // Only the plus is added here; a minus comes with the formatted number, and zero gets no
        // plus.
        return (value > 0.0 ? "+" : "") + fixed(value, decimals);
    }

private:
    std::string m_mark;
};

// Joins with semicolons because the items themselves contain commas.
std::string JoinedItems(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : "; ") + item;
    return text;
}

// The position of a score on the chart's standard-score axis; a score of that scale is its
// own position, to the last bit.
double AxisScore(const Battery& battery, double score)
{
    if (battery.mean == 100.0 && battery.sd == 15.0)
        return score;
    // The z-score carried over to mean 100 and SD 15: a score of 65 where the mean is 50 and the
    // SD 10 gives 100 + 15 * 15 / 10 = 122.5.
    return 100.0 + 15.0 * (score - battery.mean) / battery.sd;
}

// Names all low scores in a single line, and returns an unmarked line when there are none, so that
// the caption states the outcome either way. Needs the abbreviations and score labels of the
// points.
ChartCaptionLine LowScoreLine(const ProfileChartContent& chart, const AnalysisResult& result,
                              const Numbers& numbers, const std::string& cutoff)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i < chart.points.size(); ++i)
        if (result.abnormallyLow[i])
            items.push_back(chart.points[i].abbreviation + " " + chart.points[i].scoreLabel + ", " +
                            numbers.percent(result.percentLower[i], 2) + "% score lower");
    if (items.empty())
        return {false, {}, "No score is abnormally low (below " + cutoff + ")."};
    return {true,
            {ChartMarkKind::LowScore, 0},
            "Abnormally low score (below " + cutoff + "): " + JoinedItems(items)};
}

// Marks each abnormal deviation on its Index and names them all in one caption line.
void AddDeviations(ProfileChartContent& chart, const AnalysisResult& result, const Numbers& numbers)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i < chart.points.size(); ++i)
        if (result.abnormalDeviations[i]) {
            // Follows any low-score mark already on the point, and the layout sets marks out in
            // this order.
            chart.points[i].marks.push_back({ChartMarkKind::Deviation, 0});
            items.push_back(chart.points[i].abbreviation + " " +
                            numbers.signedFixed(
                                PrintedDifference(result.scores[i], result.caseMean), 2) +
                            ", larger in " +
                            numbers.percent(result.deviationPercents[i], 3) +
                            "% of the population");
        }
    if (items.empty())
        chart.caption.push_back({false, {}, "No deviation from the case's mean is abnormal."});
    else
        chart.caption.push_back({true,
                                 {ChartMarkKind::Deviation, 0},
                                 "Abnormal deviation from the case's mean: " + JoinedItems(items)});
}

// Numbers the abnormal differences in pair order, marks each on both of its Indices, and
// names each in a caption line of its own.
void AddDifferences(ProfileChartContent& chart, const AnalysisResult& result,
                    const Numbers& numbers)
{
    // The analysis's difference results are read by position in this list, so they must be in the
    // same pair order.
    const std::vector<IndexPair> pairs = BatteryPairs(static_cast<int>(chart.points.size()));
    int number = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto [a, b] = pairs[k];
        if (!result.abnormalDifferences[k])
            continue;
        // Counts only the abnormal pairs, so the numbers have no gaps: if the second and fifth
        // pairs are abnormal, they become 1 and 2.
        const ChartMark mark{ChartMarkKind::Difference, ++number};
        // Both Indices get the same number, which ties them to one caption line; an Index in
        // several abnormal pairs collects several marks.
        chart.points[a].marks.push_back(mark);
        chart.points[b].marks.push_back(mark);
        chart.caption.push_back({true, mark,
                                 "Abnormal difference: " + chart.points[a].abbreviation +
                                     " minus " + chart.points[b].abbreviation + " = " +
                                     numbers.brief(PrintedDifference(result.scores[a],
                                                                     result.scores[b])) +
                                     ", larger in " +
                                     numbers.percent(result.differencePercents[k], 3) +
                                     "% of the population"});
    }
    if (number == 0)
        chart.caption.push_back({false, {}, "No pairwise difference is abnormal."});
}

} // namespace

ProfileChartContent ComposeProfileChart(const CaseInput& input, const AnalysisResult& result,
                                        std::string_view decimalMark)
{
    return ComposeBatteryProfileChart(Wais3Battery(), input, result, decimalMark);
}

ProfileChartContent ComposeBatteryProfileChart(const Battery& battery, const CaseInput& input,
                                               const AnalysisResult& result,
                                               std::string_view decimalMark)
{
    const Numbers numbers(decimalMark);
    const char* criterionText = input.criterion.definition().itemText;
    ProfileChartContent chart;
    chart.title = (IsWais3(battery) ? std::string(DocumentTitle)
                                    : "Brelvox: Analysis of " + battery.name + " Index Scores") +
                  " \u2014 abnormal: less than " + criterionText;
    // BasisTexts is indexed by the basis, so its entries must keep the order of ItemIndex. The
    // range is in the battery's own scale: a mean of 50 and an SD of 10 read "40 to 60", which
    // AxisScore maps to the band's 85 and 115.
    chart.subtitle = std::string(BasisTexts[ItemIndex(input.basis)]) +
                     ". Each point: Index score and percentage of the population scoring "
                     "lower. Shaded: " +
                     numbers.brief(battery.mean - battery.sd) + " to " +
                     numbers.brief(battery.mean + battery.sd) + ", one SD either side of the mean.";

    // One point per Index; the result's scores, percentages and flags are read at the same
    // positions and must be at least as many.
    chart.points.resize(battery.indices.size());
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        ChartPoint& point = chart.points[i];
        point.abbreviation = battery.indices[i].abbreviation;
        point.name = battery.indices[i].name;
        point.score = AxisScore(battery, result.scores[i]);
        point.scoreLabel = numbers.brief(result.scores[i]);
        point.percentLabel = numbers.percent(result.percentLower[i], 2) + "% lower";
        if (result.abnormallyLow[i])
            point.marks.push_back({ChartMarkKind::LowScore, 0});
    }

    // The cut-off is held in SDs from the mean: -1.5 with mean 100 and SD 15 would give 77.5.
    const double cutoffScore = battery.mean + battery.sd * result.lowCutoff;
    const std::string cutoff = numbers.brief(cutoffScore);
    // The population mean stands at 100 for any battery, since AxisScore maps every battery's mean
    // there.
    chart.lines = {
        {{ChartLineKind::PopulationMean, 100.0, "Population mean " + numbers.brief(battery.mean)},
         {ChartLineKind::CaseMean, AxisScore(battery, result.caseMean),
          "Case mean " + numbers.fixed(result.caseMean, 2)},
         {ChartLineKind::LowCutoff, AxisScore(battery, cutoffScore),
          "Low cut-off " + cutoff + "\n" + criterionText}}};

    chart.caption.push_back(LowScoreLine(chart, result, numbers, cutoff));
    // Just one of the two comparisons is reported, the one the case's basis asks for.
    if (input.basis == DeviationBasis::ComparisonToMean)
        AddDeviations(chart, result, numbers);
    else
        AddDifferences(chart, result, numbers);
    return chart;
}

// Call once per chart: each call adds the caption line again.
void AddConfidenceBars(ProfileChartContent& chart, const Battery& battery,
                       const std::vector<double>& scores)
{
    if (!battery.hasReliabilities())
        return;
    const ReliabilityResult reliability =
        AnalyseReliability(battery.mean, battery.sd, scores, battery.reliabilities());
    // The limits come in the battery's scale and are converted like the scores. Low goes first,
    // high second; the layout takes the second as the bar's top.
    for (std::size_t i = 0; i < chart.points.size(); ++i)
        chart.points[i].interval95 = std::pair{AxisScore(battery, reliability.limits[i].low95),
                                               AxisScore(battery, reliability.limits[i].high95)};
    // Tells the reader why a bar need not be centred on its point.
    chart.caption.push_back({false,
                             {},
                             "Bars: each Index's 95% confidence interval, around its estimated "
                             "true score."});
}
