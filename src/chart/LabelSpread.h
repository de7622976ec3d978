#pragma once

#include <vector>

// Places labels beside a vertical axis, each as near as it can be to the height it
// belongs to, so that none overlaps another. `anchors` are the wanted centres and
// `heights` the labels' heights, in one unit growing downwards; the labels keep their
// order, stand at least `gap` apart and inside `top`..`bottom` where they fit. Returns
// the centres, in the order of `anchors`.
std::vector<double> SpreadLabels(const std::vector<double>& anchors,
                                 const std::vector<double>& heights, double top, double bottom,
                                 double gap);
