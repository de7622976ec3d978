#pragma once

#include "ChartGeometry.h"
#include "ChartText.h"
#include "ProfileChartContent.h"

#include <array>
#include <string>
#include <vector>

// Where everything of a profile chart stands on its page, so that the painter only draws:
// every text at 8 points or more, wrapped inside the page, and nothing standing on the plot's
// frame, on a point, on the profile line or on another label.

// The chart's size on paper, to sit beside a letter's text: 16 cm wide like a letter's
// column, and high enough for eight caption lines under a plot that still reads.
inline constexpr double ChartWidthMm = 160.0;
inline constexpr double ChartHeightMm = 120.0;

inline constexpr double ChartPointRadius = 1.1; // mm
inline constexpr double ChartSymbolSize = 3.4;  // mm across a mark, room for an 8-point digit

inline constexpr ChartFont ChartTitleFont{10.0, true};
inline constexpr ChartFont ChartTextFont{8.0, false};
inline constexpr ChartFont ChartScoreFont{9.0, true}; // a point's score, an Index's abbreviation
inline constexpr ChartFont ChartMarkFont{8.0, true};  // a difference's number in its square

// One line of text; `box` is as wide as the text and one line high.
struct PlacedText {
    std::string text;
    ChartFont font;
    ChartBox box;
};

struct PlacedMark {
    ChartMark mark;
    ChartBox box;
};

// A point's label: its score with its marks in a row after it, on one line, and the
// percentage scoring lower under them. A mark stands with the score it belongs to, so that
// it can never be read as a point of its own. Nothing else stands in `box`.
struct PointLabel {
    ChartBox box;
    std::vector<PlacedMark> marks;
    PlacedText score;
    PlacedText percent;
};

// A reference line's name beside the plot, and the leader from the line's end to it.
struct LineLabel {
    double y = 0.0; // where the line runs across the plot
    std::vector<PlacedText> lines;
    std::vector<ChartPosition> leader;
};

struct IndexLabel {
    PlacedText abbreviation;
    std::vector<PlacedText> name;
};

struct CaptionEntry {
    bool marked = false;
    PlacedMark mark;
    std::vector<PlacedText> lines;
};

struct ProfileChartLayout {
    std::vector<PlacedText> heading; // the title's lines, then the subtitle's
    PlacedText axisTitle;            // over the ticks' numbers
    ChartBox plot;
    std::vector<double> tickScores;
    std::vector<PlacedText> tickLabels; // one for each of tickScores
    std::vector<ChartPosition> points;  // one per point of the content
    // The confidence bars, top and bottom within the plot, of the points that have one.
    std::vector<std::pair<ChartPosition, ChartPosition>> bars;
    std::vector<PointLabel> pointLabels;
    std::vector<IndexLabel> indexLabels;
    std::array<LineLabel, 3> lineLabels; // in the order of the content's lines
    std::vector<CaptionEntry> caption;

    // Height on the page of `score` on the plot's axis.
    double yOf(double score) const;
};

// Lays out `chart` on a page of ChartWidthMm x ChartHeightMm, measuring its text with
// `measure`.
ProfileChartLayout LayOutProfileChart(const ProfileChartContent& chart,
                                      const ChartTextMeasure& measure);
