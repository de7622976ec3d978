/*
 * Turns the results of the reliability and profile analyses into report lines, appended one by one
 * to the caller's ReportText. A writer made for a single call first measures the widest
 * abbreviation, then lays out each table from that width. After the heading come the confidence
 * limits and one of two comparison tables, or one explanatory line in their place when the result
 * carries no reliabilities; the profile part closes the section either way. Decimal numbers become
 * finished text with the caller's decimal mark first, and the columns only pad that text.
 */
#include "ExtendedReport.h"

#include "ColumnText.h"
#include "ExtendedPrecision.h"
#include "NumberFormat.h"

#include "analysis/ExactDistributions.h"

#include <algorithm>

namespace {

constexpr const char* NoReliabilitiesLine = " Confidence limits and reliable differences need "
                                            "reliabilities: a battery file gives one per Index.";

// A row of right-aligned columns after a left-aligned label, two blanks in from the left.
class Columns {
public:
    Columns(std::size_t labelWidth, std::vector<int> widths)
        : m_labelWidth(labelWidth), m_widths(std::move(widths))
    {
    }

    std::string row(std::string label, const std::vector<std::string>& cells) const
    {
        std::string text = "  " + LeftAligned(std::move(label), m_labelWidth);
        // Each cell needs its own entry in m_widths. A cell wider than its column is not cut: it
        // pushes the rest of the row to the right.
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += RightAligned(cells[i], static_cast<std::size_t>(m_widths[i]));
        return text;
    }

private:
    std::size_t m_labelWidth;
    std::vector<int> m_widths;
};

class ExtendedWriter {
public:
    ExtendedWriter(ReportText& report, const Battery& battery, std::string_view decimalMark)
        : m_report(report), m_battery(battery), m_decimalMark(decimalMark)
    {
        for (const BatteryIndex& index : battery.indices)
            m_abbreviationWidth = std::max(m_abbreviationWidth, ColumnWidth(index.abbreviation));
    }

    void heading()
    {
        line("");
        line("");
        line(" RELIABILITY AND PROFILE ANALYSES:");
        line("");
    }

    // Reads the reliability of each Index directly, so the battery must have one for every Index
    // scored; AppendExtendedReport comes here only when result.reliability is present.
    void limits(const std::vector<double>& scores, const ReliabilityResult& result)
    {
        line(" Confidence limits of each Index score, around its estimated true score:");
        const Columns columns(m_abbreviationWidth, {10, 14, 13, 9, 22, 22});
        table(columns.row("Index",
                          {"Score", "Reliability", "True score", "SE", "90% limits", "95% limits"}),
              [&](const auto& add) {
                  for (std::size_t i = 0; i < scores.size(); ++i) {
                      const ConfidenceLimits& l = result.limits[i];
                      add(columns.row(m_battery.indices[i].abbreviation,
                                      {number(scores[i], 2),
                                       number(*m_battery.indices[i].reliability, 3),
                                       number(l.trueScore, 2), number(l.standardError, 2),
                                       range(l.low90, l.high90), range(l.low95, l.high95)}));
                  }
              });
        // The level is the share left outside both limits together, so the 90% limits ask for 0.10
        // (a normal factor of 1.645) and the 95% limits for 0.05 (1.960).
        line(" Method: T = M + r(x - M), SE = SD sqrt(r(1 - r)); limits T -/+ " +
             number(TwoTailedNormalCriticalValue(0.10), 3) + " SE (90%), T -/+ " +
             number(TwoTailedNormalCriticalValue(0.05), 3) + " SE (95%).");
        line("");
    }

    void differences(const std::vector<double>& scores, const ReliabilityResult& result)
    {
        line(" Pairwise differences against the measurement error of the two scores:");
        // result.differences is read by position and must follow the order BatteryPairs gives.
        const std::vector<IndexPair> pairs = BatteryPairs(m_battery.indexCount());
        // The label holds two abbreviations and the three characters of " - ": 13 columns when the
        // abbreviation width is 5.
        const Columns columns(2 * m_abbreviationWidth + 3, {12, 9, 15, 14, 10, 11});
        table(columns.row("Pair",
                          {"Difference", "SE", "Critical 15%", "Critical 5%", "p", "Reliable"}),
              [&](const auto& add) {
                  for (std::size_t k = 0; k < pairs.size(); ++k) {
                      const auto [a, b] = pairs[k];
                      // The empty last argument leaves out the corrected p, so that judged gives
                      // six cells for the six widths.
                      add(columns.row(m_battery.indices[a].abbreviation + " - " +
                                          m_battery.indices[b].abbreviation,
                                      judged(PrintedDifference(scores[a], scores[b]),
                                             result.differences[k], {})));
                  }
              });
        line(" Method: SE = SD sqrt(2 - ra - rb); critical " + criticalFactors() +
             "; p = 2(1 - Phi(|d|/SE)).");
        line("");
    }

    void deviations(const std::vector<double>& scores, const ReliabilityResult& result)
    {
        // Serves both the sentence below and a column heading: with four Indices it reads "p x 4".
        const std::string corrected = "p x " + std::to_string(m_battery.indexCount());
        line(" Deviations from the case's mean against measurement error, " + corrected +
             " for the " + std::to_string(m_battery.indexCount()) + " comparisons:");
        const Columns columns(m_abbreviationWidth, {11, 9, 15, 14, 10, 10, 11});
        table(columns.row("Index", {"Deviation", "SE", "Critical 15%", "Critical 5%", "p",
                                    corrected, "Reliable"}),
              [&](const auto& add) {
                  for (std::size_t i = 0; i < result.deviations.size(); ++i) {
                      const ReliableDeviation& d = result.deviations[i];
                      // With the corrected p, judged gives seven cells, one for each width of this
                      // table.
                      add(columns.row(m_battery.indices[i].abbreviation,
                                      judged(PrintedDifference(scores[i], result.caseMean), d,
                                             probability(d.correctedP))));
                  }
              });
        line(" Method: SE = SD sqrt((1 - 2/k)(1 - ri) + sum(1 - rj)/k^2); critical " +
             number(TwoTailedNormalCriticalValue(LenientLevel), 3) + " and " +
             number(TwoTailedNormalCriticalValue(StrictLevel), 3) + " SE; p x k < 5%.");
        line("");
    }

    void profile(const ProfileAbnormality& result)
    {
        line(" How unusual the whole profile is, the population's z-scores taken as normal with "
             "this matrix:");
        // Both labels are 34 characters long, so that the figures of the two lines stand under
        // each other.
        distance("  Whole profile, level and shape: ", result.profileD2, result.profileDegrees,
                 result.profilePercent);
        distance("  Shape alone, whatever its level:", result.shapeD2, result.shapeDegrees,
                 result.shapePercent);
        line(
            " Method: D^2 = z' R^-1 z, z = (x - M)/SD, R the correlations; % = 100(1 - chi-squared "
            "cdf, k df).");
        line(" Method: D^2 = d' S+ d, d = z - mean(z), S = CRC, C = I - 11'/k, S+ pseudo-inverse; "
             "k - 1 df.");
    }

    void line(const std::string& text) { m_report.appendLine(text); }

private:
    // `rows` is called once, between the rules, with a function that appends one line. The
    // callers' lambdas borrow their locals by reference, which holds because they run before this
    // returns.
    template <typename Rows> void table(const std::string& header, const Rows& rows)
    {
        // The rule is as wide as the heading, its leading blank included. The limits table with a
        // label width of 5 has a heading of 97 columns, so 96 underscores follow the blank. The
        // heading must not be empty, or the subtraction would wrap; row always starts it with two
        // blanks.
        const std::string rule = " " + std::string(ColumnWidth(header) - 1, '_');
        line(rule);
        line(header);
        line(rule);
        line("");
        rows([this](const std::string& text) { line(text); });
        line(rule);
    }

    void distance(const std::string& label, double d2, int degrees, double percent)
    {
        // The widths 8 and 7 supply the blanks after "=" and ";": a distance of 9.49 prints with
        // four blanks before it.
        line(label + " D^2 =" + FormatFixed(d2, 8, 2, m_decimalMark) + ", " +
             std::to_string(degrees) + " df;" + FormatFixed(percent, 7, 2, m_decimalMark) +
             "% of the population have a larger one.");
    }

    // `printed` is the difference as the report above prints it.
    std::vector<std::string> judged(long double printed, const ReliableDifference& d,
                                    const std::string& corrected)
    {
        // The order of the cells must match the headings in differences and deviations, which both
        // use this list.
        std::vector<std::string> cells = {number(printed, 2), number(d.standardError, 2),
                                          number(d.lenientCritical, 2), number(d.strictCritical, 2),
                                          probability(d.p)};
        // An empty text means that the table has no such column; pushing it anyway would shift
        // "Reliable" out of its place.
        if (!corrected.empty())
            cells.push_back(corrected);
        cells.push_back(d.reliable ? "yes" : "no");
        return cells;
    }

    std::string criticalFactors()
    {
        return number(TwoTailedNormalCriticalValue(LenientLevel), 3) + " SE (15%), " +
               number(TwoTailedNormalCriticalValue(StrictLevel), 3) + " SE (5%)";
    }

    std::string number(long double value, int decimals)
    {
        // Width 0 asks for no padding, since the result may go into a sentence as well as a
        // column.
        return FormatFixed(value, 0, decimals, m_decimalMark);
    }

    // Four decimals, and below what they can show, the bound it lies under.
    std::string probability(double p)
    {
        // The bound is where rounding to four decimals turns: 0.00005 still prints as 0.0001,
        // while 0.00004 would print as 0.0000 and so appears as <0.0001.
        return p < 0.00005 ? "<" + number(0.0001, 4) : number(p, 4);
    }

    std::string range(double low, double high) { return number(low, 2) + " to " + number(high, 2); }

    // The report, the battery and the text behind the decimal mark belong to the caller and must
    // outlive the writer, which is a local of AppendExtendedReport.
    ReportText& m_report;
    const Battery& m_battery;
    std::string_view m_decimalMark;
    // Starts at the length of the heading "Index", so that the heading fits even over
    // abbreviations as short as "VC".
    std::size_t m_abbreviationWidth = 5;
};

} // namespace

void AppendExtendedReport(ReportText& report, const Battery& battery, DeviationBasis basis,
                          const std::vector<double>& scores, const ExtendedResult& result,
                          std::string_view decimalMark)
{
    ExtendedWriter writer(report, battery, decimalMark);
    writer.heading();
    if (result.reliability) {
        writer.limits(scores, *result.reliability);
        if (basis == DeviationBasis::PairwiseComparisons)
            writer.differences(scores, *result.reliability);
        else
            writer.deviations(scores, *result.reliability);
    } else {
        writer.line(NoReliabilitiesLine);
        // The tables' parts end in a blank line too, so the profile part is set off in the same
        // way in both cases.
        writer.line("");
    }
    writer.profile(result.profile);
}

void AppendExtendedReport(ReportText& report, const Battery& battery, DeviationBasis basis,
                          const std::vector<double>& scores, std::string_view decimalMark)
{
    // The analysed result is a temporary that lives until the inner call returns; that is long
    // enough, as the writer keeps no reference to it.
    AppendExtendedReport(report, battery, basis, scores, ExtendedAnalyser(battery).analyse(scores),
                         decimalMark);
}
