#include "CaseFileDocument.h"

#include "ChartFonts.h"
#include "ChartPdf.h"
#include "ProfileChartPainter.h"
#include "RenderingFailure.h"

#include "chart/ProfileChartLayout.h"
#include "report/ResultsReport.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int DotsPerInch = 1200;
constexpr double PageWidthMm = 210.0; // A4
constexpr double PageHeightMm = 297.0;
constexpr double LeftMarginMm = 20.0; // room to punch the page for a binder
constexpr double RightMarginMm = 12.0;
constexpr double TopMarginMm = 20.0;
constexpr double TextBottomMm = PageHeightMm - 22.0; // the last line ends above this
constexpr double PageNumberTopMm = PageHeightMm - 14.0;
constexpr double LargestPoints = 10.0;
constexpr double SmallestPoints = 7.0;

double Pixels(double millimetres)
{
    return millimetres * DotsPerInch / 25.4;
}

QFont ReportFont(double points)
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setPointSizeF(points);
    // A hair wider than the font's own pitch, so that text extractors that count columns
    // from glyph positions (pdftotext -layout) do not round a leading blank away.
    font.setLetterSpacing(QFont::PercentageSpacing, 100.1);
    return font;
}

QStringList LinesOf(const std::string& text)
{
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // after the line end of the last line
    return lines;
}

double WidestLine(const QStringList& lines, const QFont& font, const QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    double widest = 0.0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The largest size, in tenths of a point, at which the widest line fits `width`; measured at
// each size, since hinting keeps widths from growing exactly with the size.
QFont FittingFont(const QStringList& lines, double width, const QPaintDevice* device)
{
    int tenths = static_cast<int>(LargestPoints * 10);
    while (tenths > SmallestPoints * 10 &&
           WidestLine(lines, ReportFont(tenths / 10.0), device) > width)
        --tenths;
    return ReportFont(tenths / 10.0);
}

// Where a broken line goes on: under the line's text, the notes' label counted as indent,
// so that a long note goes on inside the notes' column. A line indented past half the page
// goes on at the margin, where there is room for it.
int HangingIndent(const QString& line, const QFontMetricsF& metrics, double width)
{
    const QString notesLead = QString::fromStdString(std::string(NotesLead));
    int indent = 0;
    if (line.startsWith(notesLead))
        indent = notesLead.size();
    else
        while (indent < line.size() && line[indent] == QLatin1Char(' '))
            ++indent;
    return metrics.horizontalAdvance(QString(indent, QLatin1Char(' '))) <= width / 2 ? indent : 0;
}

// `line` as printed lines no wider than `width`: itself where it fits, else broken between
// words where it can be, each further piece under the line's text.
QStringList PrintedLines(const QString& line, const QFont& font, double width,
                         const QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    if (metrics.horizontalAdvance(line) <= width)
        return {line};
    const QString indent(HangingIndent(line, metrics, width), QLatin1Char(' '));
    QTextLayout layout(line, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        if (pieces.isEmpty()) {
            piece.setLineWidth(width);
            pieces << line.mid(piece.textStart(), piece.textLength());
        } else {
            piece.setLineWidth(width - metrics.horizontalAdvance(indent));
            QString text = line.mid(piece.textStart(), piece.textLength());
            while (text.startsWith(QLatin1Char(' ')))
                text.remove(0, 1);
            pieces << indent + text;
        }
    }
    layout.endLayout();
    return pieces;
}

class CaseFileWriter {
public:
    explicit CaseFileWriter(QPdfWriter& pdf) : m_pdf(pdf), m_painter(&pdf) {}

    void write(const ProfileChartContent& chart, const std::string& reportText)
    {
        if (!m_painter.isActive())
            throw RenderingFailure("the case file could not be drawn: the painter did not start");
        const double width = Pixels(PageWidthMm - LeftMarginMm - RightMarginMm);
        const QStringList lines = LinesOf(reportText);
        const QFont font = FittingFont(lines, width, &m_pdf);
        QStringList printed;
        for (const QString& line : lines)
            printed << PrintedLines(line, font, width, &m_pdf);

        const QFontMetricsF metrics(font, &m_pdf);
        const double textHeight = Pixels(TextBottomMm - TopMarginMm);
        const int linesPerPage =
            1 + static_cast<int>((textHeight - metrics.height()) / metrics.lineSpacing());
        const int reportPages =
            std::max(1, static_cast<int>((printed.size() + linesPerPage - 1) / linesPerPage));
        m_pageCount = 1 + reportPages;

        m_painter.save();
        m_painter.translate(Pixels((PageWidthMm - ChartWidthMm) / 2), Pixels(TopMarginMm));
        PaintProfileChart(m_painter, chart, DotsPerInch);
        m_painter.restore();
        finishPage();

        for (int page = 0; page < reportPages; ++page) {
            m_pdf.newPage();
            m_painter.setFont(font);
            m_painter.setPen(Qt::black);
            double baseline = Pixels(TopMarginMm) + metrics.ascent();
            const int first = page * linesPerPage;
            for (int i = first; i < std::min<int>(first + linesPerPage, printed.size()); ++i) {
                m_painter.drawText(QPointF(Pixels(LeftMarginMm), baseline), printed[i]);
                baseline += metrics.lineSpacing();
            }
            finishPage();
        }
    }

private:
    void finishPage()
    {
        ++m_pageNumber;
        m_painter.setFont(ChartQFont(ChartTextFont));
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(0, Pixels(PageNumberTopMm), Pixels(PageWidthMm), Pixels(6.0)),
                           Qt::AlignHCenter | Qt::AlignTop,
                           QStringLiteral("Page %1 of %2").arg(m_pageNumber).arg(m_pageCount));
    }

    QPdfWriter& m_pdf;
    QPainter m_painter;
    int m_pageNumber = 0;
    int m_pageCount = 0;
};

} // namespace

std::string RenderCaseFileDocument(const ProfileChartContent& chart, const std::string& reportText)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        SetUpChartPdf(pdf, chart, DotsPerInch, QPageSize(QPageSize::A4));
        CaseFileWriter(pdf).write(chart, reportText);
    }
    buffer.close();
    return buffer.data().toStdString();
}
