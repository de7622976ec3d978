#pragma once

#include "analysis/CaseAnalysis.h"
#include "report/ProgramTitle.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the profile chart of one case shows, free of any drawing: the four Indices on the
// standard-score axis, the reference lines, and every abnormal result marked and named.

// The standard-score axis, its ticks one standard deviation apart, and the shaded band
// one standard deviation either side of the population mean.
inline constexpr double ChartAxisLow = 40.0;
inline constexpr double ChartAxisHigh = 160.0;
inline constexpr double ChartTickStep = 15.0;
inline constexpr double ChartBandLow = 85.0;
inline constexpr double ChartBandHigh = 115.0;

enum class ChartMarkKind { LowScore, Deviation, Difference };

struct ChartMark {
    ChartMarkKind kind = ChartMarkKind::LowScore;
    int number = 0; // a difference's number, 1 upwards in pair order; 0 for the others
};

struct ChartPoint {
    std::string abbreviation; // "VC"
    std::string name;         // "Verbal Comprehension"
    double score = 0.0;       // its place on the axis
    std::string scoreLabel;   // "110"
    std::string percentLabel; // "74.75% lower"
    std::vector<ChartMark> marks;
    // The 95% confidence interval drawn as a bar through the point, on the axis's scale;
    // none without reliabilities or unless asked for.
    std::optional<std::pair<double, double>> interval95;
};

enum class ChartLineKind { PopulationMean, CaseMean, LowCutoff };

struct ChartLine {
    ChartLineKind kind = ChartLineKind::PopulationMean;
    double score = 0.0;
    std::string label; // its name, "\n" between lines
};

// One line of the caption under the chart; `marked` says whether it starts with the
// symbol of `mark` (a line saying that nothing is abnormal does not).
struct ChartCaptionLine {
    bool marked = false;
    ChartMark mark;
    std::string text;
};

struct ProfileChartContent {
    std::string title;              // DocumentTitle and the criterion
    std::string subtitle;           // the basis and how to read the chart
    std::vector<ChartPoint> points; // one per Index, in the battery's order
    std::array<ChartLine, 3> lines; // population mean, case mean, low cut-off
    std::vector<ChartCaptionLine> caption;
};

// Every abnormally low score is marked, and, by the case's basis, every abnormal
// deviation from the case's mean or every abnormal pairwise difference (on both of its
// Indices), as the analysis judged them. Numbers use `decimalMark`.
ProfileChartContent ComposeProfileChart(const CaseInput& input, const AnalysisResult& result,
                                        std::string_view decimalMark);

// The same for a battery's case: its name in the title, its Indices as the points, each
// placed on the standard-score axis by its z-score so that a battery of another scale
// still reads against the same axis, its own scores in the labels.
ProfileChartContent ComposeBatteryProfileChart(const Battery& battery, const CaseInput& input,
                                               const AnalysisResult& result,
                                               std::string_view decimalMark);

// Gives each point the 95% confidence interval of the case's score (`scores`, one per
// Index) and says in the caption what the bars are; nothing for a battery without
// reliabilities.
void AddConfidenceBars(ProfileChartContent& chart, const Battery& battery,
                       const std::vector<double>& scores);
