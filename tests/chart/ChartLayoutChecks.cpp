/*
 * Searches a finished chart layout for visible faults by plain geometry, and supplies the crowded
 * cases to try it on. LayoutFaults flattens the layout into named boxes, then checks the text
 * sizes, the boxes against the page, the plot and one another, and last the stricter rules for the
 * points' labels. Faults gather as lines in one list, so a single run shows them all. ChartOf goes
 * as far as the chart's content; laying it out is left to the caller.
 */
#include "ChartLayoutChecks.h"

#include "chart/ChartStyle.h"
#include "support/Cases.h"

#include <sstream>

namespace {

// In typographic points, unlike the lengths below, which are in millimetres.
constexpr double SmallestPoints = 8.0;
constexpr double ShortestPlot = 40.0;  // mm: 120 score points in less would blur together
constexpr double FrameWidth = 0.5;     // mm inside the frame that a label must keep clear
constexpr double LabelBacking = 0.3;   // mm the white behind a label reaches beyond it
constexpr double FarthestLabel = 12.0; // mm between a point and its label
constexpr double Rounding = 1e-6;      // mm: boxes that only touch may meet this much

bool Overlap(const ChartBox& a, const ChartBox& b)
{
    // Shrinking one box by the tolerance lets neighbours share an edge: a box that ends at 20 and
    // one that starts at 20 do not overlap, even if rounding pushes one slightly over.
    return a.grown(-Rounding).overlaps(b);
}

bool Holds(const ChartBox& outer, const ChartBox& inner)
{
    // The slack goes the other way from Overlap's: the outer box grows, so an inner box flush with
    // its edge still counts as held. The order of the arguments matters.
    return outer.grown(Rounding).contains(inner);
}

// One thing drawn on the page, named for the fault report.
struct Item {
    std::string name;
    ChartBox box;
    // Exempts the item from the rule that nothing outside the plot may stand on it.
    bool inPlot = false;
    const PlacedText* text = nullptr; // none for a mark
};

std::string Describe(const ChartBox& box)
{
    std::ostringstream text;
    text << "[" << box.left << ", " << box.top << " to " << box.right() << ", " << box.bottom()
         << "]";
    return text.str();
}

std::vector<Item> ItemsOf(const ProfileChartLayout& layout)
{
    std::vector<Item> items;
    // Stores the address of the text it is given, so callers must pass an element of the layout by
    // reference, not a copy. The items are valid for as long as the layout is.
    const auto add = [&](const PlacedText& text, const std::string& role, bool inPlot = false) {
        items.push_back({role + " \"" + text.text + "\"", text.box, inPlot, &text});
    };
    for (const PlacedText& line : layout.heading)
        add(line, "heading");
    add(layout.axisTitle, "axis title");
    for (const PlacedText& label : layout.tickLabels)
        add(label, "tick");
    for (int i = 0; i < IndexCount; ++i) {
        const std::string index = IndexNames[i].abbreviation;
        // The parts of a point's label go in one by one. Its enclosing box stays out, because it
        // would overlap its own parts in CheckItems; CheckPointLabels examines it instead.
        const PointLabel& label = layout.pointLabels[i];
        add(label.score, index + " score", true);
        add(label.percent, index + " percentage", true);
        for (std::size_t m = 0; m < label.marks.size(); ++m)
            items.push_back({index + " mark " + std::to_string(m + 1), label.marks[m].box, true});
        add(layout.indexLabels[i].abbreviation, "Index");
        for (const PlacedText& line : layout.indexLabels[i].name)
            add(line, "Index name");
    }
    for (const LineLabel& label : layout.lineLabels)
        for (const PlacedText& line : label.lines)
            add(line, "line name");
    for (const CaptionEntry& entry : layout.caption) {
        if (entry.marked)
            items.push_back({"caption mark", entry.mark.box});
        for (const PlacedText& line : entry.lines)
            add(line, "caption");
    }
    return items;
}

void CheckTexts(const std::vector<Item>& items, std::vector<std::string>& faults)
{
    for (const Item& item : items)
        if (item.text && item.text->font.points < SmallestPoints)
            faults.push_back("\"" + item.text->text + "\" is under 8 points");
    // Marks have no text in the list, so the loop above passes over their numbers. They share one
    // font, and one check covers them.
    if (ChartMarkFont.points < SmallestPoints)
        faults.push_back("the differences' numbers are under 8 points");
}

void CheckItems(const ProfileChartLayout& layout, const std::vector<Item>& items,
                std::vector<std::string>& faults)
{
    // The origin is the top left corner and y grows downwards, so a box's bottom is the larger
    // number.
    const ChartBox page{0.0, 0.0, ChartWidthMm, ChartHeightMm};
    for (std::size_t a = 0; a < items.size(); ++a) {
        if (!Holds(page, items[a].box))
            faults.push_back(items[a].name + " leaves the page at " + Describe(items[a].box));
        if (!items[a].inPlot && Overlap(items[a].box, layout.plot))
            faults.push_back(items[a].name + " stands on the plot");
        // Starting after a compares each pair once and no item with itself: 4 items make 6
        // comparisons.
        for (std::size_t b = a + 1; b < items.size(); ++b)
            if (Overlap(items[a].box, items[b].box))
                faults.push_back(items[a].name + " stands on " + items[b].name);
    }
}

void CheckPointLabels(const ProfileChartLayout& layout, std::vector<std::string>& faults)
{
    // Half a millimetre inside the frame: with the plot's left edge at 20 mm, a label may start at
    // 20.5.
    const ChartBox inside = layout.plot.grown(-FrameWidth);
    for (int i = 0; i < IndexCount; ++i) {
        const std::string name = std::string(IndexNames[i].abbreviation) + "'s label";
        const PointLabel& label = layout.pointLabels[i];
        if (!Holds(inside, label.box))
            faults.push_back(name + " stands on the frame at " + Describe(label.box));
        for (const ChartBox& part : {label.score.box, label.percent.box})
            if (!Holds(label.box, part))
                faults.push_back(name + " does not hold its text");
        for (const PlacedMark& mark : label.marks) {
            if (!Holds(label.box, mark.box))
                faults.push_back(name + " does not hold its marks");
            // Away from its score a mark reads as a point of its own.
            const double middle = mark.box.centreY();
            // The mark's middle must lie within the height of the score's text, and its left edge
            // may not start before that text ends. Touching it is allowed.
            if (middle < label.score.box.top || middle > label.score.box.bottom() ||
                mark.box.left < label.score.box.right())
                faults.push_back(name + " has a mark apart from its score's line");
        }
        const double own = DistanceToBox(layout.points[i], label.box);
        if (own > FarthestLabel)
            faults.push_back(name + " stands " + std::to_string(own) + " mm from its point");
        // Includes the label's own point, which it may not cover either. A label as near to
        // another point as to its own passes; it is at fault once the other is nearer, as with 2.5
        // mm against 3.
        for (int j = 0; j < IndexCount; ++j) {
            const double other = DistanceToBox(layout.points[j], label.box);
            if (other <= ChartPointRadius)
                faults.push_back(name + " stands on " + IndexNames[j].abbreviation + "'s point");
            else if (j != i && other < own)
                faults.push_back(name + " is nearer " + IndexNames[j].abbreviation +
                                 "'s point than its own");
            // Tests the line between each two neighbouring points, not just those that meet at
            // point i, since a steep line elsewhere can also reach this label. The box is widened
            // by the white backing, which would otherwise blot out part of the line.
            if (j > 0 && SegmentCrossesBox(layout.points[j - 1], layout.points[j],
                                           label.box.grown(LabelBacking)))
                faults.push_back(name + " stands on the profile line from " +
                                 IndexNames[j - 1].abbreviation + " to " +
                                 IndexNames[j].abbreviation);
            if (j > i && Overlap(label.box, layout.pointLabels[j].box))
                faults.push_back(name + " stands on " + IndexNames[j].abbreviation + "'s label");
        }
        // Three upright segments stand for a bar: its stem and the two ends of its caps. A label
        // that reaches in beside the stem is caught by the outer ones, and a wide label can be
        // reported up to three times for one bar.
        for (const auto& [top, bottom] : layout.bars)
            for (const double dx : {-ChartBarCapHalfWidth, 0.0, ChartBarCapHalfWidth})
                if (SegmentCrossesBox({top.x + dx, top.y}, {bottom.x + dx, bottom.y},
                                      label.box.grown(LabelBacking)))
                    faults.push_back(name + " stands on the confidence bar at " +
                                     std::to_string(top.x) + " mm");
    }
}

} // namespace

const std::vector<CrowdedChart>& CrowdedCharts()
{
    constexpr DeviationBasis Pairwise = DeviationBasis::PairwiseComparisons;
    constexpr DeviationBasis Mean = DeviationBasis::ComparisonToMean;
    // Built on the first call and kept to the end of the program, so the returned reference stays
    // valid. The four scores follow the order of IndexNames. In the staircases of 25-point steps
    // the six differences are 25, 50 or 75 points.
    static const std::vector<CrowdedChart> charts = {
        {"all four at the top of the scale", {150, 150, 150, 150}, 0, Pairwise},
        {"all four at the bottom of the scale", {50, 50, 50, 54}, 0, Mean},
        {"alternating top and bottom", {150, 50, 150, 54}, 0, Pairwise},
        {"alternating bottom and top", {50, 150, 50, 150}, 0, Mean},
        {"one Index far above the others", {76, 75, 77, 150}, 0, Pairwise},
        {"one Index far below the others", {100, 100, 100, 54}, 0, Mean},
        {"the first Index far from the others", {150, 60, 62, 61}, 0, Pairwise},
        {"decimal scores whose labels nearly coincide", {99.5, 100.5, 100, 100.25}, 4, Mean},
        {"decimal scores on the means' lines", {100.25, 99.75, 100, 100}, 1, Pairwise},
        {"every difference abnormal, a staircase", {50, 75, 100, 125}, 0, Pairwise},
        {"a staircase down", {125, 100, 75, 54}, 0, Pairwise},
        {"the longest caption: three low scores, six differences", {50, 69, 88, 150}, 0, Pairwise},
        {"scores on the cut-off and the band's edges", {85, 84, 115, 85}, 1, Pairwise},
        {"the longest criterion with deviations at both ends", {50, 100, 100, 150}, 1, Mean},
        {"a zigzag close to the means", {105, 95, 106, 94}, 6, Mean},
    };
    return charts;
}

ProfileChartContent ChartOf(const CrowdedChart& chart)
{
    const CaseInput input = CaseOf(chart.scores, chart.criterion, chart.basis);
    return ComposeProfileChart(input, AnalyseCase(Wais3Battery(), Wais3Norms(), input), ".");
}

std::vector<std::string> LayoutFaults(const ProfileChartLayout& layout)
{
    std::vector<std::string> faults;
    if (layout.plot.height < ShortestPlot)
        faults.push_back("the plot is only " + std::to_string(layout.plot.height) + " mm high");
    // The items point into the layout, which outlives them here. One collision can give several
    // lines, once between the parts of two labels and again between their whole boxes, so an empty
    // list is the sign of success and the number of lines is no measure.
    const std::vector<Item> items = ItemsOf(layout);
    CheckTexts(items, faults);
    CheckItems(layout, items, faults);
    CheckPointLabels(layout, faults);
    return faults;
}
