/*
 * Checks how label centres are spread along a range so that labels keep a gap between them, stay
 * inside the range and come back in the order given.
 */
#include "chart/LabelSpread.h"

#include <gtest/gtest.h>

namespace {

TEST(LabelSpread, LabelsThatFitStayAtTheirAnchors)
{
    EXPECT_EQ(SpreadLabels({10, 30, 50}, {4, 4, 4}, 0, 100, 1), (std::vector<double>{10, 30, 50}));
}

TEST(LabelSpread, CrowdedLabelsMoveApartKeepingTheirOrder)
{
    // Given out of order: the population mean at 40, the case mean at 41, the cut-off at 39.
    const std::vector<double> centres = SpreadLabels({40, 41, 39}, {4, 4, 6}, 0, 100, 1);
    EXPECT_EQ(centres[2], 39) << "the highest keeps its place";
    // Half of 6, the gap of 1 and half of 4 give 45; the next centre is 50.
    EXPECT_EQ(centres[0], 39 + 3 + 1 + 2);
    EXPECT_EQ(centres[1], centres[0] + 2 + 1 + 2);
}

TEST(LabelSpread, LabelsStayInsideTheirRange)
{
    const std::vector<double> atBottom = SpreadLabels({98, 99}, {4, 4}, 0, 100, 1);
    // The lower label stops at 100 - 2 = 98 and pushes the other up to 93.
    EXPECT_EQ(atBottom, (std::vector<double>{93, 98}));
    const std::vector<double> atTop = SpreadLabels({0.5}, {4}, 0, 100, 1);
    EXPECT_EQ(atTop, (std::vector<double>{2}));
}

} // namespace
