#include "ProfileChartPainter.h"

#include "ChartFonts.h"
#include "RenderingFailure.h"

#include "chart/ChartStyle.h"
#include "chart/ProfileChartLayout.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

QColor Colour(const ChartColour& colour)
{
    return QColor(colour.red, colour.green, colour.blue, colour.alpha);
}

// Qt's own patterns are ChartDashPattern's; its styles keep the drawing as Qt has always
// written it.
Qt::PenStyle PenStyle(ChartLineStyle style)
{
    switch (style) {
    case ChartLineStyle::Solid:
        break;
    case ChartLineStyle::Dash:
        return Qt::DashLine;
    case ChartLineStyle::DashDot:
        return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

const QColor Ink = Colour(ChartInk);

class ChartPainter {
public:
    ChartPainter(QPainter& painter, double dotsPerInch)
        : m_painter(painter), m_pixelsPerMm(dotsPerInch / 25.4)
    {
    }

    void paint(const ProfileChartContent& chart)
    {
        const ProfileChartLayout layout =
            LayOutProfileChart(chart, DeviceTextMeasure(m_painter.device(), m_pixelsPerMm));
        m_painter.setRenderHint(QPainter::Antialiasing);
        // Whole pixels, so that no half-painted edge is left.
        m_painter.fillRect(QRectF(0, 0, std::ceil(mm(ChartWidthMm)), std::ceil(mm(ChartHeightMm))),
                           Colour(ChartPaper));
        for (const PlacedText& line : layout.heading)
            drawText(line);
        paintAxis(layout);
        paintLines(chart, layout);
        paintPoints(layout);
        paintCaption(layout);
    }

private:
    double mm(double millimetres) const { return millimetres * m_pixelsPerMm; }
    QPointF at(const ChartPosition& position) const { return {mm(position.x), mm(position.y)}; }
    QRectF rect(const ChartBox& box) const
    {
        return {mm(box.left), mm(box.top), mm(box.width), mm(box.height)};
    }

    QPen pen(const QColor& colour, double widthMm, Qt::PenStyle style = Qt::SolidLine) const
    {
        QPen p(colour, mm(widthMm), style);
        p.setCapStyle(Qt::FlatCap);
        return p;
    }

    void drawText(const PlacedText& text)
    {
        m_painter.setPen(Ink);
        m_painter.setFont(ChartQFont(text.font));
        m_painter.drawText(rect(text.box), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                           QString::fromStdString(text.text));
    }

    void paintAxis(const ProfileChartLayout& layout)
    {
        const QRectF plot = rect(layout.plot);
        m_painter.fillRect(QRectF(QPointF(plot.left(), mm(layout.yOf(ChartBandHigh))),
                                  QPointF(plot.right(), mm(layout.yOf(ChartBandLow)))),
                           Colour(ChartBandGrey));
        m_painter.setPen(pen(Colour(ChartGridGrey), ChartGridWidth));
        for (const double score : layout.tickScores)
            m_painter.drawLine(QPointF(plot.left(), mm(layout.yOf(score))),
                               QPointF(plot.right(), mm(layout.yOf(score))));
        for (const PlacedText& label : layout.tickLabels)
            drawText(label);
        drawText(layout.axisTitle);
        m_painter.setPen(pen(Ink, ChartFrameWidth));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(plot);
    }

    QPen linePen(ChartLineKind kind) const
    {
        const ChartPen line = ChartLinePen(kind);
        return pen(Colour(line.colour), line.width, PenStyle(line.style));
    }

    // The reference lines across the plot, each named beside it with a short piece of its
    // own pattern leading to the name.
    void paintLines(const ProfileChartContent& chart, const ProfileChartLayout& layout)
    {
        for (std::size_t k = 0; k < chart.lines.size(); ++k) {
            const LineLabel& label = layout.lineLabels[k];
            m_painter.setPen(linePen(chart.lines[k].kind));
            const double y = mm(label.y);
            m_painter.drawLine(QPointF(mm(layout.plot.left), y),
                               QPointF(mm(layout.plot.right()), y));
            QPolygonF leader;
            for (const ChartPosition& position : label.leader)
                leader << at(position);
            m_painter.drawPolyline(leader);
            for (const PlacedText& line : label.lines)
                drawText(line);
        }
    }

    void paintSymbol(const PlacedMark& placed)
    {
        const QRectF box = rect(placed.box);
        const QPointF centre = box.center();
        const double r = box.width() / 2;
        m_painter.setPen(pen(Ink, ChartSymbolOutlineWidth));
        m_painter.setBrush(Colour(ChartMarkFill(placed.mark.kind)));
        switch (placed.mark.kind) {
        case ChartMarkKind::LowScore:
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
            m_painter.drawText(box, Qt::AlignCenter, QString::number(placed.mark.number));
            break;
        }
        m_painter.setBrush(Qt::NoBrush);
    }

    void paintPoints(const ProfileChartLayout& layout)
    {
        QPolygonF profile;
        for (const ChartPosition& point : layout.points)
            profile << at(point);
        m_painter.setPen(pen(Ink, ChartProfileWidth));
        m_painter.drawPolyline(profile);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Ink);
        for (const QPointF& centre : profile)
            m_painter.drawEllipse(centre, mm(ChartPointRadius), mm(ChartPointRadius));
        m_painter.setBrush(Qt::NoBrush);

        for (const PointLabel& label : layout.pointLabels) {
            for (const PlacedText* text : {&label.score, &label.percent}) {
                m_painter.fillRect(rect(text->box.grown(ChartLabelBackingMargin)),
                                   Colour(ChartLabelBacking));
                drawText(*text);
            }
            for (const PlacedMark& mark : label.marks)
                paintSymbol(mark);
        }
        for (const IndexLabel& label : layout.indexLabels) {
            drawText(label.abbreviation);
            for (const PlacedText& line : label.name)
                drawText(line);
        }
    }

    void paintCaption(const ProfileChartLayout& layout)
    {
        for (const CaptionEntry& entry : layout.caption) {
            if (entry.marked)
                paintSymbol(entry.mark);
            for (const PlacedText& line : entry.lines)
                drawText(line);
        }
    }

    QPainter& m_painter;
    double m_pixelsPerMm;
};

} // namespace

void PaintProfileChart(QPainter& painter, const ProfileChartContent& chart, double dotsPerInch)
{
    if (!painter.isActive())
        throw RenderingFailure("the chart could not be drawn: the painter did not start");
    ChartPainter(painter, dotsPerInch).paint(chart);
}
