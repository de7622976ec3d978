/*
 * Draws the chart with a QPainter. PaintProfileChart refuses an inactive painter, then makes a
 * canvas for this one chart; its paint method lays the chart out, fills the paper and passes the
 * canvas to DrawProfileChart, which draws through the overrides. Boxes and positions come in
 * millimetres and are turned into pixels by the private helpers. The overrides share the painter's
 * pen, brush and font, so each sets those it depends on.
 */
#include "ProfileChartPainter.h"

#include "ChartFonts.h"
#include "ChartPenStyle.h"
#include "RenderingFailure.h"

#include "chart/ProfileChartDrawing.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

QColor Colour(const ChartColour& colour)
{
    return QColor(colour.red, colour.green, colour.blue, colour.alpha);
}

const QColor Ink = Colour(ChartInk);

class QtChartCanvas : public ChartCanvas {
public:
    QtChartCanvas(QPainter& painter, double dotsPerInch)
        : m_painter(painter), m_pixelsPerMm(dotsPerInch / 25.4)
    {
    }

    void paint(const ProfileChartContent& chart)
    {
        // Measured on the very device that is painted, so that the boxes the layout gives to texts
        // suit the glyphs drawn there.
        const ProfileChartLayout layout =
            LayOutProfileChart(chart, DeviceTextMeasure(m_painter.device(), m_pixelsPerMm));
        m_painter.setRenderHint(QPainter::Antialiasing);
        // Whole pixels, so that no half-painted edge is left.
        m_painter.fillRect(QRectF(0, 0, std::ceil(mm(ChartWidthMm)), std::ceil(mm(ChartHeightMm))),
                           Colour(ChartPaper));
        // The paper has to be down by now, as it would cover anything drawn before it.
        DrawProfileChart(chart, layout, *this);
    }

    void fill(const ChartBox& box, const ChartColour& colour) override
    {
        m_painter.fillRect(rect(box), Colour(colour));
    }

    void outline(const ChartBox& box, const ChartPen& stroke) override
    {
        m_painter.setPen(pen(stroke));
        // Without this the box would be filled with whatever brush the painter holds, hiding what
        // lies under it.
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(rect(box));
    }

    void line(ChartPosition from, ChartPosition to, const ChartPen& stroke) override
    {
        m_painter.setPen(pen(stroke));
        m_painter.drawLine(at(from), at(to));
    }

    void polyline(const std::vector<ChartPosition>& positions, const ChartPen& stroke) override
    {
        QPolygonF polygon;
        for (const ChartPosition& position : positions)
            polygon << at(position);
        m_painter.setPen(pen(stroke));
        m_painter.drawPolyline(polygon);
    }

    void dots(const std::vector<ChartPosition>& centres, double radius,
              const ChartColour& colour) override
    {
        // With no outline a dot has just the radius given; a pen would widen it by half its own
        // width.
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Colour(colour));
        for (const ChartPosition& centre : centres)
            m_painter.drawEllipse(at(centre), mm(radius), mm(radius));
        m_painter.setBrush(Qt::NoBrush);
    }

    void text(const PlacedText& placed) override
    {
        m_painter.setPen(Ink);
        m_painter.setFont(ChartQFont(placed.font));
        // The flag against clipping keeps a glyph whole where it reaches a little past its
        // measured box.
        m_painter.drawText(rect(placed.box), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                           QString::fromStdString(placed.text));
    }

    void symbol(const PlacedMark& placed) override
    {
        const QRectF box = rect(placed.box);
        const QPointF centre = box.center();
        // The triangle and the diamond are drawn from the centre and this half width alone; the
        // box's height only helps to place the centre.
        const double r = box.width() / 2;
        m_painter.setPen(pen({ChartInk, ChartSymbolOutlineWidth}));
        m_painter.setBrush(Colour(ChartMarkFill(placed.mark.kind)));
        switch (placed.mark.kind) {
        case ChartMarkKind::LowScore:
            // y grows down the page, so the tip, r below the centre, points downwards, and
            // ChartTriangleTop says how far up the flat side lies as a share of r.
            m_painter.drawPolygon(QPolygonF({centre + QPointF(-r, -r * ChartTriangleTop),
                                             centre + QPointF(r, -r * ChartTriangleTop),
                                             centre + QPointF(0, r)}));
            break;
        case ChartMarkKind::Deviation:
            m_painter.drawPolygon(QPolygonF({centre + QPointF(0, -r), centre + QPointF(r, 0),
                                             centre + QPointF(0, r), centre + QPointF(-r, 0)}));
            break;
        case ChartMarkKind::Difference:
            m_painter.drawRect(box);
            m_painter.setFont(ChartQFont(ChartMarkFont));
            // The number takes the pen's colour, the same ink as the square's outline.
            m_painter.drawText(box, Qt::AlignCenter, QString::number(placed.mark.number));
            break;
        }
        m_painter.setBrush(Qt::NoBrush);
    }

private:
    // At 300 dots per inch a millimetre is about 11.81 pixels, so 10 mm become 118.1. Nothing is
    // rounded here; antialiasing shows the fraction.
    double mm(double millimetres) const { return millimetres * m_pixelsPerMm; }
    QPointF at(const ChartPosition& position) const { return {mm(position.x), mm(position.y)}; }
    QRectF rect(const ChartBox& box) const
    {
        return {mm(box.left), mm(box.top), mm(box.width), mm(box.height)};
    }

    QPen pen(const ChartPen& stroke) const
    {
        // Qt counts its dash patterns in pen widths, so dashes scale with the resolution along
        // with the width.
        QPen p(Colour(stroke.colour), mm(stroke.width), ChartPenStyle(stroke.style));
        // Qt's default square cap would lengthen lines and dashes by half the pen's width at both
        // ends.
        p.setCapStyle(Qt::FlatCap);
        return p;
    }

    QPainter& m_painter;
    double m_pixelsPerMm;
};

} // namespace

void PaintProfileChart(QPainter& painter, const ProfileChartContent& chart, double dotsPerInch)
{
    if (!painter.isActive())
        throw RenderingFailure("the chart could not be drawn: the painter did not start");
    // The canvas only borrows the painter, which stays the caller's to end.
    QtChartCanvas(painter, dotsPerInch).paint(chart);
}
