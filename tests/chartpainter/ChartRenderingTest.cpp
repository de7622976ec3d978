#include "chartpainter/ChartRendering.h"
#include "chartpainter/ProfileChartPainter.h"
#include "chartpainter/RenderingFailure.h"

#include "chart/ChartLayoutChecks.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A drawing that failed is an error, never an empty file written as if all went well.
TEST(ChartRendering, AnImageNoPngWriterTakesIsAFailure)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(PngBytes(image).substr(0, 8), "\x89PNG\r\n\x1A\n");
    // An image that could not be made, as when memory runs out.
    EXPECT_THROW(PngBytes(QImage()), RenderingFailure);
}

TEST(ChartRendering, APainterThatDidNotStartIsAFailure)
{
    QImage nothing;
    QPainter painter(&nothing);
    ASSERT_FALSE(painter.isActive());
    EXPECT_THROW(PaintProfileChart(painter, ChartOf(CrowdedCharts().front()), 300),
                 RenderingFailure);
}

} // namespace
