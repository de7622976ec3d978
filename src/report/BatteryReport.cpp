/*
 * Produces the report of a battery's case by filling a ReportLayout and handing it to WriteReport.
 * The built-in WAIS-III takes its own fixed layout; any other battery gets one built here from its
 * Indices, correlations and norms. The decimal mark is passed down to the number texts, so that
 * the inputs and the results agree.
 */
#include "BatteryReport.h"

#include "ColumnText.h"
#include "NumberFormat.h"
#include "ProgramTitle.h"
#include "ReportWriter.h"
#include "Wais3ReportLayout.h"

#include "battery/ShortestText.h"

#include <algorithm>
#include <cmath>

namespace {

// As many decimals as the battery's own correlations have, two at least and four at most.
int CorrelationDecimals(const Battery& battery)
{
    // The count only grows, so the value needing the most decimals sets it for the whole matrix.
    // 0.625 times 100 is 62.5, not whole, so a third decimal is added; 625 is whole and the search
    // stops. The small tolerance absorbs floating-point error.
    int decimals = 2;
    for (const auto& row : battery.correlations)
        for (double r : row)
            while (decimals < 4 && std::fabs(r * std::pow(10.0, decimals) -
                                             std::round(r * std::pow(10.0, decimals))) > 1e-6)
                ++decimals;
    return decimals;
}

// The lower triangle under the abbreviations of the Indices, each row headed by its Index.
std::vector<std::string> MatrixLines(const Battery& battery, std::string_view decimalMark)
{
    const int decimals = CorrelationDecimals(battery);
    // Room for a sign, a digit, the decimal mark, the decimals and a blank between columns:
    // "-0.625" takes six characters of a width of seven. A longer abbreviation widens every
    // column.
    std::size_t width = static_cast<std::size_t>(decimals) + 4;
    std::size_t headWidth = 0;
    for (const BatteryIndex& index : battery.indices) {
        width = std::max(width, ColumnWidth(index.abbreviation) + 1);
        headWidth = std::max(headWidth, ColumnWidth(index.abbreviation));
    }
    std::string heading = "   " + std::string(headWidth, ' ');
    // The last Index heads no column, because the triangle leaves out the diagonal. With three
    // Indices, the columns are the first two and the rows the last two.
    for (int column = 0; column + 1 < battery.indexCount(); ++column)
        heading += RightAligned(battery.indices[column].abbreviation, width);
    std::vector<std::string> lines = {heading};
    for (int row = 1; row < battery.indexCount(); ++row) {
        std::string text = "   " + LeftAligned(battery.indices[row].abbreviation, headWidth);
        // The first Index has no row, so the correlations of Index `row` are stored at `row - 1`.
        for (double r : battery.correlations[row - 1])
            text += RightAligned(FormatFixed(r, 0, decimals, decimalMark), width);
        lines.push_back(text);
    }
    return lines;
}

std::string ScaleNumber(double value, std::string_view decimalMark)
{
    std::string text = ShortestText(value);
    // A text without a point stays as it is; 2.5 with a comma as the mark becomes "2,5".
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalMark);
    return text;
}

std::vector<std::string> InputLines(const Battery& battery, const BatteryNorms& norms,
                                    std::string_view decimalMark)
{
    std::vector<std::string> lines = {
        "",
        " BATTERY: " + battery.name + ", " + std::to_string(battery.indexCount()) +
            " Indices; Index scores with mean " + ScaleNumber(battery.mean, decimalMark) +
            " and SD " + ScaleNumber(battery.sd, decimalMark) + ".",
    };
    // A battery that names no source gets no line for it, rather than an empty one.
    if (!battery.source.empty())
        lines.push_back(" Correlations from: " + battery.source);
    lines.push_back(" Intercorrelations of the Indices:");
    for (std::string& line : MatrixLines(battery, decimalMark))
        lines.push_back(std::move(line));
    lines.push_back(norms.methodLine);
    return lines;
}

ReportLayout BatteryLayout(const Battery& battery, const BatteryNorms& norms,
                           AbnormalityCriterion criterion, std::string_view decimalMark)
{
    ReportLayout layout;
    layout.batteryName = battery.name;
    layout.citationLines = {
        " A published method for judging how unusual low Index scores and Index score differences",
        " are, with base rates estimated by Monte Carlo simulation from the intercorrelations",
        " of the " + std::to_string(battery.indexCount()) + " " + battery.name + " Indices.",
    };
    // The names, abbreviations and trailing blanks grow together, so the same position in each
    // list means the same Index.
    for (const BatteryIndex& index : battery.indices) {
        layout.indexNames.push_back(index.name);
        layout.abbreviations.push_back(index.abbreviation);
        layout.indexTrailingBlanks.push_back(0);
        layout.abbreviationWidth =
            std::max(layout.abbreviationWidth, static_cast<int>(ColumnWidth(index.abbreviation)));
    }
    layout.pairs = BatteryPairs(battery.indexCount());
    // Needs the pairs above, since it holds one entry for each of them.
    layout.pairSaysMinus.assign(layout.pairs.size(), true);
    layout.inputLines = InputLines(battery, norms, decimalMark);
    // Keeps a reference to the norms but a copy of the criterion, so the layout must not be used
    // after the norms are gone.
    layout.baseRate = [&norms, criterion](BaseRateKind kind, int count) {
        return norms.BaseRatePercent(kind, criterion, count);
    };
    return layout;
}

} // namespace

void AppendBatteryReport(ReportText& report, const std::string& programTitle,
                         const Battery& battery, const BatteryNorms& norms, const CaseInput& input,
                         const AnalysisResult& result, std::string_view decimalMark)
{
    // The layout lives only for this call, within the lifetime of the caller's norms that its base
    // rates are read from.
    const ReportLayout layout = IsWais3(battery)
                                    ? Wais3ReportLayout(input.criterion)
                                    : BatteryLayout(battery, norms, input.criterion, decimalMark);
    WriteReport(report, programTitle, layout, input, result, decimalMark);
}

std::string BatteryProgramTitle(const Battery& battery)
{
    return IsWais3(battery) ? ProgramTitle
                            : "Brelvox.EXE: Analysis of " + battery.name + " Index Scores";
}
