/*
 * Builds the chart's fonts and measures text with them on the output device, dividing its pixels
 * by the pixels per millimetre so that the layout can work in millimetres.
 */
#include "ChartFonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>

QFont ChartQFont(const ChartFont& font)
{
    QFont qfont(QStringLiteral("Liberation Sans"));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPointSizeF(font.points);
    qfont.setBold(font.bold);
    return qfont;
}

double DeviceTextMeasure::width(const std::string& text, const ChartFont& font) const
{
    // The device sets how many pixels a point takes; metrics made without it would follow the
    // screen.
    const QFontMetricsF metrics(ChartQFont(font), m_device);
    return metrics.horizontalAdvance(QString::fromStdString(text)) / m_pixelsPerMm;
}

double DeviceTextMeasure::lineHeight(const ChartFont& font) const
{
    const QFontMetricsF metrics(ChartQFont(font), m_device);
    return metrics.height() / m_pixelsPerMm;
}
