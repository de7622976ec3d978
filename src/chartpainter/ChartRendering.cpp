/*
 * Turns a chart into the bytes of an SVG, PNG or PDF file, held in memory throughout. Each format
 * sets up its own Qt paint device and resolution, then hands a painter on it to the same
 * PaintProfileChart, so the formats differ in device and not in drawing. SVG and PDF write into a
 * buffer their caller has opened, while PNG is painted as an image first and encoded afterwards.
 */
#include "ChartRendering.h"

#include "ChartPdf.h"
#include "ProfileChartPainter.h"
#include "RenderingFailure.h"

#include "chart/ProfileChartLayout.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {

constexpr int SvgDotsPerInch = 96;
constexpr int PrintDotsPerInch = 300;

int Pixels(double millimetres, int dotsPerInch)
{
    // Rounds to the nearest whole pixel: 160 mm at 96 dots per inch is 604.7, so 605.
    return static_cast<int>(std::lround(millimetres * dotsPerInch / 25.4));
}

void RenderSvg(const ProfileChartContent& chart, QBuffer& buffer)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(SvgDotsPerInch);
    const QSize size(Pixels(ChartWidthMm, SvgDotsPerInch), Pixels(ChartHeightMm, SvgDotsPerInch));
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // Qt's SVG writer puts the title into the markup as it is given.
    svg.setTitle(QString::fromStdString(chart.title).toHtmlEscaped());
    // Declared after its device, so that it is destroyed first and ends the drawing while the
    // device still exists.
    QPainter painter(&svg);
    PaintProfileChart(painter, chart, SvgDotsPerInch);
}

std::string RenderPng(const ProfileChartContent& chart)
{
    QImage image(Pixels(ChartWidthMm, PrintDotsPerInch), Pixels(ChartHeightMm, PrintDotsPerInch),
                 QImage::Format_RGB32);
    // PNG keeps its resolution per metre: 300 / 0.0254 rounds to 11811.
    const int dotsPerMetre = static_cast<int>(std::lround(PrintDotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        PaintProfileChart(painter, chart, PrintDotsPerInch);
    }
    return PngBytes(image);
}

void RenderPdf(const ProfileChartContent& chart, QBuffer& buffer)
{
    QPdfWriter pdf(&buffer);
    SetUpChartPdf(pdf, chart, PrintDotsPerInch,
                  QPageSize(QSizeF(ChartWidthMm, ChartHeightMm), QPageSize::Millimeter));
    QPainter painter(&pdf);
    PaintProfileChart(painter, chart, PrintDotsPerInch);
}

} // namespace

std::string RenderProfileChart(const ProfileChartContent& chart, ChartFormat format)
{
    if (format == ChartFormat::Png)
        return RenderPng(chart);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (format == ChartFormat::Svg)
        RenderSvg(chart, buffer);
    else
        RenderPdf(chart, buffer);
    // The painter and its device are gone by now, so the buffer holds the finished file.
    buffer.close();
    return buffer.data().toStdString();
}

std::string PngBytes(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        throw RenderingFailure("the chart could not be written as PNG: no PNG writer took it");
    return buffer.data().toStdString();
}
