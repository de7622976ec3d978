/*
 * Lays a text out on the pages of any paged device. All lines are wrapped first, giving one flat
 * list of printed lines, so that the number of pages is known before the first page is drawn and
 * "Page N of M" can be written at once.
 */
#include "TextPages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QStringList TextLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// One line of the text, broken where it is wider than the page.
std::unique_ptr<QTextLayout> LaidOut(const QString& line, const QFont& font, QPaintDevice& device,
                                     qreal width)
{
    auto layout = std::make_unique<QTextLayout>(line, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    // An empty line still yields one piece, which keeps blank lines in the print.
    for (QTextLine piece = layout->createLine(); piece.isValid(); piece = layout->createLine())
        piece.setLineWidth(width);
    layout->endLayout();
    return layout;
}

// The foot holds one line, a line's height below the text.
constexpr int FootLines = 2;

} // namespace

bool DrawTextPages(QPagedPaintDevice& device, QPainter& painter, const QString& text,
                   const QFont& font, PageNumbers numbers)
{
    const QRectF area(0, 0, device.width(), device.height());
    const qreal lineHeight = QFontMetricsF(font, &device).lineSpacing();
    const int footLines = numbers == PageNumbers::AtFoot ? FootLines : 0;
    // With a height of 1000 and lines of 30, 33 lines fit, and 31 remain above a foot. At least
    // one line goes on each page, since zero would make the division below fail.
    const int linesPerPage = std::max(1, static_cast<int>(area.height() / lineHeight) - footLines);

    // A QTextLine only refers to its layout, so the layouts must live until the drawing is done.
    // Holding them by pointer keeps their addresses when the vector grows.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<QTextLine> printed;
    for (const QString& line : TextLines(text)) {
        layouts.push_back(LaidOut(line, font, device, area.width()));
        for (int i = 0; i < layouts.back()->lineCount(); ++i)
            printed.push_back(layouts.back()->lineAt(i));
    }
    // Rounds up: 63 lines at 31 a page give (63 + 30) / 31 = 3 pages.
    const int pages =
        std::max(1, static_cast<int>((printed.size() + static_cast<std::size_t>(linesPerPage) - 1) /
                                     static_cast<std::size_t>(linesPerPage)));

    // The laid-out lines carry their own font; this one is for the page number.
    painter.setFont(font);
    for (int page = 0; page < pages; ++page) {
        // The painter's begin has already opened the first page.
        if (page > 0 && !device.newPage())
            return false;
        const std::size_t first = static_cast<std::size_t>(page) * linesPerPage;
        const std::size_t last = std::min(printed.size(), first + linesPerPage);
        for (std::size_t at = first; at < last; ++at) {
            const QTextLine& line = printed[at];
            line.draw(&painter, QPointF(0, static_cast<qreal>(at - first) * lineHeight - line.y()));
        }
        if (numbers == PageNumbers::AtFoot) {
            const QRectF foot(0, area.height() - lineHeight, area.width(), lineHeight);
            painter.drawText(foot, Qt::AlignCenter,
                             QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
        }
    }
    return true;
}
