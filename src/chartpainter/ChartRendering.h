#pragma once

#include "ChartFormat.h"

#include "chart/ProfileChartContent.h"

#include <string>

class QImage;

// The bytes of the chart as a file of `format`: SVG (Qt Svg's generator, 96 pixels per
// inch), PNG (300 dots per inch) or PDF (one page of the chart's size). Needs a
// QGuiApplication for its fonts. Raises RenderingFailure when it cannot be drawn or
// encoded.
std::string RenderProfileChart(const ProfileChartContent& chart, ChartFormat format);

// The image as a PNG file's bytes. Raises RenderingFailure where no PNG writer takes it (an
// image that could not be made, a Qt without its PNG support).
std::string PngBytes(const QImage& image);
