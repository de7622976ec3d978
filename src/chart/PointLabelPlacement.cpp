#include "PointLabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace {

constexpr double Step = 0.5;      // mm between the places tried
constexpr double Reach = 12.0;    // mm: the farthest a label may stand from its point
constexpr double PointGap = 1.0;  // mm between a point and its own label
constexpr double Clearance = 0.6; // mm between a label and anything else it must not touch
constexpr double LineSlack = 0.3; // mm beyond a label's edge where a line still crosses it

// Costs of a place, in millimetres of distance from the point they are worth.
constexpr double Collision = 1000.0;     // on a point, on the profile line, on another label
constexpr double CrossedLine = 4.0;      // a reference line through the label
constexpr double NearerToAnother = 20.0; // the label would be read as another point's
constexpr double LeftSide = 0.5;         // text reads on from a point towards its right
constexpr double AboveOrBelow = 1.0;
constexpr double OffLevel = 0.15; // per mm the label's middle is above or below its point

struct Candidate {
    ChartBox box;
    double cost = 0.0;
};

double SideCost(const ChartBox& box, ChartPosition point)
{
    if (box.left >= point.x)
        return 0.0;
    return box.right() <= point.x ? LeftSide : AboveOrBelow;
}

// What a place costs whatever the other labels do; nothing if it is too near its own point
// or too far from it.
std::optional<double> Cost(const PlotScene& scene, int index, const ChartBox& box)
{
    const ChartPosition point = scene.points[index];
    const double distance = DistanceToBox(point, box);
    if (distance < scene.pointRadius + PointGap || distance > Reach)
        return std::nullopt;
    double cost = distance + SideCost(box, point) + OffLevel * std::abs(box.centreY() - point.y);

    const ChartBox clear = box.grown(Clearance);
    for (int j = 0; j < static_cast<int>(scene.points.size()); ++j) {
        const double other = DistanceToBox(scene.points[j], box);
        if (j != index && other < scene.pointRadius + Clearance)
            cost += Collision;
        else if (j != index && other < distance)
            cost += NearerToAnother;
        if (j > 0 && SegmentCrossesBox(scene.points[j - 1], scene.points[j], clear))
            cost += Collision;
    }
    for (const auto& [top, bottom] : scene.bars)
        if (SegmentCrossesBox(top, bottom, clear))
            cost += Collision;
    for (const double y : scene.lineYs)
        if (y > box.top - LineSlack && y < box.bottom() + LineSlack)
            cost += CrossedLine;
    return cost;
}

std::vector<Candidate> Candidates(const PlotScene& scene, int index, const ChartBox& size)
{
    const ChartPosition point = scene.points[index];
    const int columns = static_cast<int>(std::ceil((size.width + 2 * Reach) / Step));
    const int rows = static_cast<int>(std::ceil((size.height + 2 * Reach) / Step));
    std::vector<Candidate> candidates;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const ChartBox box{point.x - size.width - Reach + column * Step,
                               point.y - size.height - Reach + row * Step, size.width, size.height};
            if (!scene.area.contains(box))
                continue;
            if (const std::optional<double> cost = Cost(scene, index, box))
                candidates.push_back({box, *cost});
        }
    return candidates;
}

} // namespace

std::vector<ChartBox> PlacePointLabels(const PlotScene& scene, const LabelSizes& sizes)
{
    const int count = static_cast<int>(sizes.size());
    std::vector<std::vector<Candidate>> candidates(count);
    for (int i = 0; i < count; ++i)
        candidates[i] = Candidates(scene, i, sizes[i]);

    // The points choose their places one after another, each the cheapest place left by
    // those before it; every order is tried, and the cheapest outcome kept. Of more than six
    // points only the first orders are tried, those of the last six, so that eight points
    // take no longer than six: 8! orders would take seconds.
    constexpr int MostOrders = 720;
    int ordersTried = 0;
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::vector<ChartBox> best = sizes;
    double bestCost = std::numeric_limits<double>::infinity();
    do {
        std::vector<ChartBox> placed = sizes;
        double total = 0.0;
        for (int n = 0; n < count; ++n) {
            const int i = order[n];
            double cheapest = std::numeric_limits<double>::infinity();
            for (const Candidate& candidate : candidates[i]) {
                double cost = candidate.cost;
                for (int m = 0; m < n; ++m)
                    if (candidate.box.grown(Clearance).overlaps(placed[order[m]]))
                        cost += Collision;
                if (cost < cheapest) {
                    cheapest = cost;
                    placed[i] = candidate.box;
                }
            }
            total += cheapest;
        }
        if (total < bestCost) {
            bestCost = total;
            best = placed;
        }
    } while (++ordersTried < MostOrders && std::next_permutation(order.begin(), order.end()));
    return best;
}
