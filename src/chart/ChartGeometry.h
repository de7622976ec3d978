#pragma once

// Places and boxes on the chart's page, in millimetres from its top left corner, y growing
// downwards.

struct ChartPosition {
    double x = 0.0;
    double y = 0.0;
};

struct ChartBox {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    double centreX() const { return left + width / 2; }
    double centreY() const { return top + height / 2; }

    // The box with `margin` added on every side; a negative margin shrinks it.
    ChartBox grown(double margin) const
    {
        return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
    }

    // Whether the two share any area; touching edges do not.
    bool overlaps(const ChartBox& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() &&
               other.top < bottom();
    }

    bool contains(const ChartBox& other) const
    {
        return left <= other.left && other.right() <= right() && top <= other.top &&
               other.bottom() <= bottom();
    }
};

// How far `position` lies from the nearest point of `box`; 0 inside it.
double DistanceToBox(ChartPosition position, const ChartBox& box);

// Whether any part of the straight segment from `from` to `to` lies inside `box`.
bool SegmentCrossesBox(ChartPosition from, ChartPosition to, const ChartBox& box);
