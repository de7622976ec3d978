#include "ProfileChartPainter.h"

#include "chart/LabelSpread.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Margin = 4.0;       // mm around everything
constexpr double GutterWidth = 38.0; // mm right of the plot, for the lines' names
constexpr double SymbolSize = 2.6;   // mm across a mark

const QColor Ink(30, 30, 30);
const QColor GridGrey(205, 205, 205);
const QColor BandGrey(232, 232, 232);
const QColor CutoffRed(170, 20, 20);
const QColor CaseMeanBlue(20, 60, 150);

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

class ChartPainter {
public:
    ChartPainter(QPainter& painter, double dotsPerInch)
        : m_painter(painter), m_pixelsPerMm(dotsPerInch / 25.4)
    {
    }

    void paint(const ProfileChartContent& chart)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        // Whole pixels, so that no half-painted edge is left.
        m_painter.fillRect(QRectF(0, 0, std::ceil(mm(ChartWidthMm)), std::ceil(mm(ChartHeightMm))),
                           Qt::white);
        const double plotTop = paintHeading(chart) + 3.0;
        const double captionTop = ChartHeightMm - Margin - captionHeight(chart);
        m_plot = QRectF(QPointF(mm(Margin + 9.0), mm(plotTop)),
                        QPointF(mm(ChartWidthMm - Margin - GutterWidth), mm(captionTop - 8.5)));
        paintAxis();
        paintLines(chart);
        paintPoints(chart);
        paintCaption(chart, captionTop);
    }

private:
    double mm(double millimetres) const { return millimetres * m_pixelsPerMm; }

    double yOf(double score) const
    {
        return m_plot.bottom() -
               (score - ChartAxisLow) / (ChartAxisHigh - ChartAxisLow) * m_plot.height();
    }

    double xOf(int index) const { return m_plot.left() + (index + 0.5) * m_plot.width() / 4; }

    QFont font(double points, bool bold = false) const
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }

    QPen pen(const QColor& colour, double widthMm, Qt::PenStyle style = Qt::SolidLine) const
    {
        QPen p(colour, mm(widthMm), style);
        p.setCapStyle(Qt::FlatCap);
        return p;
    }

    // Height in mm of `text` wrapped to `widthMm` in `f`.
    double wrappedHeight(const QFont& f, double widthMm, const QString& text) const
    {
        const QFontMetricsF metrics(f, m_painter.device());
        return metrics.boundingRect(QRectF(0, 0, mm(widthMm), 1e6), Qt::TextWordWrap, text)
                   .height() /
               m_pixelsPerMm;
    }

    void drawWrapped(const QFont& f, const QRectF& box, const QString& text, int align = 0)
    {
        m_painter.setFont(f);
        m_painter.drawText(box, align | Qt::TextWordWrap, text);
    }

    // The title, shrunk until it fits one line, and the subtitle; returns where they end.
    double paintHeading(const ProfileChartContent& chart)
    {
        const double width = ChartWidthMm - 2 * Margin;
        QFont titleFont = font(9.0, true);
        const QString title = Text(chart.title);
        while (titleFont.pointSizeF() > 5.0 &&
               QFontMetricsF(titleFont, m_painter.device()).horizontalAdvance(title) > mm(width))
            titleFont.setPointSizeF(titleFont.pointSizeF() - 0.25);
        m_painter.setPen(Ink);
        const double titleHeight =
            QFontMetricsF(titleFont, m_painter.device()).height() / m_pixelsPerMm;
        drawWrapped(titleFont, QRectF(mm(Margin), mm(Margin), mm(width), mm(titleHeight)), title);

        const QFont subtitleFont = font(6.5);
        const QString subtitle = Text(chart.subtitle);
        const double subtitleTop = Margin + titleHeight + 0.8;
        const double subtitleHeight = wrappedHeight(subtitleFont, width, subtitle);
        drawWrapped(subtitleFont,
                    QRectF(mm(Margin), mm(subtitleTop), mm(width), mm(subtitleHeight)), subtitle);
        return subtitleTop + subtitleHeight;
    }

    void paintAxis()
    {
        m_painter.fillRect(QRectF(QPointF(m_plot.left(), yOf(ChartBandHigh)),
                                  QPointF(m_plot.right(), yOf(ChartBandLow))),
                           BandGrey);
        const QFont tickFont = font(6.0);
        m_painter.setFont(tickFont);
        for (double score = ChartAxisLow; score <= ChartAxisHigh; score += ChartTickStep) {
            m_painter.setPen(pen(GridGrey, 0.15));
            m_painter.drawLine(QPointF(m_plot.left(), yOf(score)),
                               QPointF(m_plot.right(), yOf(score)));
            m_painter.setPen(Ink);
            m_painter.drawText(
                QRectF(m_plot.left() - mm(9.0), yOf(score) - mm(2.0), mm(8.0), mm(4.0)),
                Qt::AlignRight | Qt::AlignVCenter, QString::number(score));
        }
        m_painter.setPen(pen(Ink, 0.2));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(m_plot);
    }

    QPen linePen(ChartLineKind kind) const
    {
        switch (kind) {
        case ChartLineKind::PopulationMean:
            return pen(Ink, 0.35);
        case ChartLineKind::CaseMean:
            return pen(CaseMeanBlue, 0.35, Qt::DashLine);
        case ChartLineKind::LowCutoff:
            return pen(CutoffRed, 0.35, Qt::DashDotLine);
        }
        return pen(Ink, 0.35);
    }

    // The reference lines across the plot, each named in the gutter with a short piece of
    // its own pattern leading to the name.
    void paintLines(const ProfileChartContent& chart)
    {
        const QFont labelFont = font(6.0);
        const double labelLeft = ChartWidthMm - Margin - GutterWidth + 6.5;
        const double labelWidth = ChartWidthMm - Margin - labelLeft;
        std::vector<double> anchors;
        std::vector<double> heights;
        for (const ChartLine& line : chart.lines) {
            anchors.push_back(yOf(line.score) / m_pixelsPerMm);
            heights.push_back(wrappedHeight(labelFont, labelWidth, Text(line.label)));
        }
        const std::vector<double> centres = SpreadLabels(
            anchors, heights, m_plot.top() / m_pixelsPerMm, m_plot.bottom() / m_pixelsPerMm, 0.8);

        for (std::size_t i = 0; i < chart.lines.size(); ++i) {
            const double y = yOf(chart.lines[i].score);
            m_painter.setPen(linePen(chart.lines[i].kind));
            m_painter.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
            m_painter.drawPolyline(
                QPolygonF({QPointF(m_plot.right(), y), QPointF(m_plot.right() + mm(1.5), y),
                           QPointF(mm(labelLeft - 1.5), mm(centres[i])),
                           QPointF(mm(labelLeft - 0.5), mm(centres[i]))}));
            m_painter.setPen(Ink);
            drawWrapped(labelFont,
                        QRectF(mm(labelLeft), mm(centres[i] - heights[i] / 2), mm(labelWidth),
                               mm(heights[i])),
                        Text(chart.lines[i].label), Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    void paintSymbol(const ChartMark& mark, const QPointF& centre)
    {
        const double r = mm(SymbolSize / 2);
        m_painter.setPen(pen(Ink, 0.15));
        switch (mark.kind) {
        case ChartMarkKind::LowScore:
            m_painter.setBrush(CutoffRed);
            m_painter.drawPolygon(
                QPolygonF({centre + QPointF(-r, -r * 0.8), centre + QPointF(r, -r * 0.8),
                           centre + QPointF(0, r)}));
            break;
        case ChartMarkKind::Deviation:
            m_painter.setBrush(CaseMeanBlue);
            m_painter.drawPolygon(QPolygonF({centre + QPointF(0, -r), centre + QPointF(r, 0),
                                             centre + QPointF(0, r), centre + QPointF(-r, 0)}));
            break;
        case ChartMarkKind::Difference:
            m_painter.setBrush(Qt::white);
            m_painter.drawRect(QRectF(centre - QPointF(r, r), centre + QPointF(r, r)));
            m_painter.setFont(font(5.5, true));
            m_painter.drawText(QRectF(centre - QPointF(r, r), centre + QPointF(r, r)),
                               Qt::AlignCenter, QString::number(mark.number));
            break;
        }
        m_painter.setBrush(Qt::NoBrush);
    }

    void paintPoints(const ProfileChartContent& chart)
    {
        QPolygonF profile;
        for (int i = 0; i < IndexCount; ++i)
            profile << QPointF(xOf(i), yOf(chart.points[i].score));
        m_painter.setPen(pen(Ink, 0.3));
        m_painter.drawPolyline(profile);

        const QFont scoreFont = font(7.5, true);
        const QFont percentFont = font(6.0);
        const QFont nameFont = font(6.0);
        for (int i = 0; i < IndexCount; ++i) {
            const ChartPoint& point = chart.points[i];
            const QPointF centre = profile[i];
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(Ink);
            m_painter.drawEllipse(centre, mm(1.1), mm(1.1));
            m_painter.setBrush(Qt::NoBrush);

            const QString scoreText = Text(point.scoreLabel);
            const QString percentText = Text(point.percentLabel);
            const double labelWidth = std::max(
                QFontMetricsF(scoreFont, m_painter.device()).horizontalAdvance(scoreText),
                QFontMetricsF(percentFont, m_painter.device()).horizontalAdvance(percentText));
            const QRectF label(centre + QPointF(mm(2.0), -mm(2.0)),
                               QSizeF(labelWidth + mm(0.4), mm(6.2)));
            // Lines behind a label stay visible but do not cross its text.
            m_painter.fillRect(label.adjusted(-mm(0.4), 0, 0, 0), QColor(255, 255, 255, 200));
            m_painter.setPen(Ink);
            m_painter.setFont(scoreFont);
            m_painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, scoreText);
            m_painter.setFont(percentFont);
            m_painter.drawText(label, Qt::AlignLeft | Qt::AlignBottom, percentText);

            const double step = SymbolSize + 0.6;
            const double first = -(static_cast<double>(point.marks.size()) - 1) * step / 2;
            for (std::size_t m = 0; m < point.marks.size(); ++m)
                paintSymbol(point.marks[m],
                            centre + QPointF(mm(first + static_cast<double>(m) * step), -mm(3.6)));

            const QRectF below(xOf(i) - m_plot.width() / 8, m_plot.bottom() + mm(0.8),
                               m_plot.width() / 4, mm(6.4));
            m_painter.setPen(Ink);
            m_painter.setFont(font(8.0, true));
            m_painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop, Text(point.abbreviation));
            m_painter.setFont(nameFont);
            m_painter.drawText(below, Qt::AlignHCenter | Qt::AlignBottom, Text(point.name));
        }
    }

    static constexpr double CaptionIndent = SymbolSize + 1.6;

    double captionHeight(const ProfileChartContent& chart) const
    {
        double height = 0.0;
        for (const ChartCaptionLine& line : chart.caption)
            height += wrappedHeight(font(6.5), ChartWidthMm - 2 * Margin - CaptionIndent,
                                    Text(line.text));
        return height;
    }

    void paintCaption(const ProfileChartContent& chart, double top)
    {
        const double left = Margin + CaptionIndent;
        const double width = ChartWidthMm - Margin - left;
        for (const ChartCaptionLine& line : chart.caption) {
            const double height = wrappedHeight(font(6.5), width, Text(line.text));
            if (line.marked)
                paintSymbol(line.mark, QPointF(mm(Margin + SymbolSize / 2), mm(top + 1.45)));
            m_painter.setPen(Ink);
            drawWrapped(font(6.5), QRectF(mm(left), mm(top), mm(width), mm(height)),
                        Text(line.text));
            top += height;
        }
    }

    QPainter& m_painter;
    double m_pixelsPerMm;
    QRectF m_plot;
};

} // namespace

void PaintProfileChart(QPainter& painter, const ProfileChartContent& chart, double dotsPerInch)
{
    ChartPainter(painter, dotsPerInch).paint(chart);
}
