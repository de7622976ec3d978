#pragma once

#include "chart/ChartText.h"

#include <QFont>

class QPaintDevice;

// The chart's typeface, Liberation Sans, at the size and weight the layout asks for. The
// package installs it, so that a chart looks alike on every machine.
QFont ChartQFont(const ChartFont& font);

// Measures chart text as it will be drawn on `device`, whose pixels are `pixelsPerMm` to a
// millimetre.
class DeviceTextMeasure : public ChartTextMeasure {
public:
    DeviceTextMeasure(const QPaintDevice* device, double pixelsPerMm)
        : m_device(device), m_pixelsPerMm(pixelsPerMm)
    {
    }
    double width(const std::string& text, const ChartFont& font) const override;
    double lineHeight(const ChartFont& font) const override;

private:
    const QPaintDevice* m_device;
    double m_pixelsPerMm;
};
