#include "chartpainter/ChartPenStyle.h"
#include "chartpainter/ChartRendering.h"
#include "chartpainter/ProfileChartPainter.h"
#include "chartpainter/RenderingFailure.h"

#include "chart/ChartLayoutChecks.h"
#include "chart/ChartStyle.h"

#include <QImage>
#include <QPainter>
#include <QPen>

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

// The desktop draws the reference lines with Qt's own dashed styles, the web page's SVG
// with the shared patterns: the two must be one pattern.
TEST(ChartRendering, QtsDashedStylesAreTheSharedPatterns)
{
    for (const ChartLineStyle style :
         {ChartLineStyle::Solid, ChartLineStyle::Dash, ChartLineStyle::DashDot}) {
        QPen pen(Qt::black, 2, ChartPenStyle(style));
        pen.setCapStyle(Qt::FlatCap);
        const QList<qreal> pattern = pen.dashPattern();
        EXPECT_EQ(std::vector<double>(pattern.begin(), pattern.end()), ChartDashPattern(style));
    }
}

} // namespace
