#include "chartpainter/ChartFonts.h"

#include "chart/ChartLayoutChecks.h"
#include "chart/ProfileChartLayout.h"

#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ChartFonts, TheChartsTypefaceIsInstalled)
{
    for (const ChartFont& font : {ChartTitleFont, ChartTextFont, ChartScoreFont})
        EXPECT_EQ(QFontInfo(ChartQFont(font)).family(), "Liberation Sans");
}

// The crowded cases again, measured as the painter measures them on the devices the tool
// draws on: the SVG's 96 pixels per inch, the PNG's and chart PDF's 300, the case file's 1200.
TEST(ChartFonts, CrowdedCasesPlaceNothingOnAnythingInTheRealFonts)
{
    for (const int dotsPerInch : {96, 300, 1200}) {
        SCOPED_TRACE(dotsPerInch);
        QImage device(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
        device.setDotsPerMeterX(dotsPerMetre);
        device.setDotsPerMeterY(dotsPerMetre);
        const DeviceTextMeasure measure(&device, dotsPerInch / 25.4);
        for (const CrowdedChart& crowded : CrowdedCharts()) {
            SCOPED_TRACE(crowded.name);
            EXPECT_EQ(LayoutFaults(LayOutProfileChart(ChartOf(crowded), measure)),
                      std::vector<std::string>{});
        }
    }
}

} // namespace
