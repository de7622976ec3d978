/*
 * Measures a point or a segment against an upright box by treating the two axes separately.
 */
#include "ChartGeometry.h"

#include <algorithm>
#include <cmath>

double DistanceToBox(ChartPosition position, const ChartBox& box)
{
    const double dx = std::max({box.left - position.x, 0.0, position.x - box.right()});
    const double dy = std::max({box.top - position.y, 0.0, position.y - box.bottom()});
    return std::hypot(dx, dy);
}

bool SegmentCrossesBox(ChartPosition from, ChartPosition to, const ChartBox& box)
{
    // Clips the segment, as t runs from 0 to 1, to each of the box's four sides in turn.
    double enter = 0.0;
    double leave = 1.0;
    const auto clip = [&](double direction, double distance) {
        // A segment parallel to this side never meets it, so it passes only if it runs strictly
        // inside; running along the edge does not count.
        if (direction == 0.0)
            return distance > 0.0;
        const double t = distance / direction;
        if (direction < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        // Strict, so a segment that only touches a corner or ends on an edge is not a crossing.
        return enter < leave;
    };
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    return clip(-dx, from.x - box.left) && clip(dx, box.right() - from.x) &&
           clip(-dy, from.y - box.top) && clip(dy, box.bottom() - from.y);
}
