#include "LabelSpread.h"

#include <algorithm>
#include <numeric>

std::vector<double> SpreadLabels(const std::vector<double>& anchors,
                                 const std::vector<double>& heights, double top, double bottom,
                                 double gap)
{
    std::vector<std::size_t> order(anchors.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return anchors[a] < anchors[b]; });

    std::vector<double> centres(anchors.size());
    // Downwards: each label clears the one above it and the top.
    double lowestEdge = top - gap;
    for (const std::size_t i : order) {
        centres[i] = std::max(anchors[i], lowestEdge + gap + heights[i] / 2);
        lowestEdge = centres[i] + heights[i] / 2;
    }
    // Upwards: each label clears the one below it and the bottom.
    double highestEdge = bottom + gap;
    for (auto i = order.rbegin(); i != order.rend(); ++i) {
        centres[*i] = std::min(centres[*i], highestEdge - gap - heights[*i] / 2);
        highestEdge = centres[*i] - heights[*i] / 2;
    }
    return centres;
}
