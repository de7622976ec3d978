/*
 * Prints plain text on the default printer, or hands it as a Job to an installed handler.
 * PrintText cuts the text into lines, and a PageWriter wraps each one to the page width and draws
 * the pieces while tracking the height reached on the current page. Failures on the printer's path
 * surface as PrintError.
 */
#include "Printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <QTextLayout>

namespace {

// The text device ends a line at each line break; a break at the very end ends the last
// line rather than starting another.
QStringList TextLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // An empty text splits into one empty line, which the size test keeps. "a\r\nb\n" splits into
    // "a\r", "b" and "", and comes out as "a" and "b".
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// Draws lines top to bottom, starting a new page when the next line would not fit. A
// line wider than the page continues on the following printed line instead of being cut.
class PageWriter {
public:
    PageWriter(QPrinter& printer, QPainter& painter, const QFont& font, const std::string& name)
        : m_printer(printer), m_painter(painter), m_font(font), m_name(name),
          m_area(printer.pageLayout().paintRectPixels(printer.resolution())),
          m_lineHeight(QFontMetricsF(font, &printer).lineSpacing())
    {
    }

    void write(const QString& line)
    {
        QTextLayout layout(line, m_font, &m_printer);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each piece needs its width before the next is created, because the width decides where
        // the following piece begins.
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine())
            piece.setLineWidth(m_area.width());
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            makeRoom();
            layout.lineAt(i).draw(&m_painter, QPointF(0, m_top - layout.lineAt(i).y()));
            m_top += m_lineHeight;
        }
    }

private:
    void makeRoom()
    {
        // At the top of a page a line is drawn even if it is taller than the page; otherwise a
        // blank page would come before it. With a height of 100 and lines of 30, lines start at 0,
        // 30 and 60; the next would end at 120, so it opens a new page.
        if (m_top == 0 || m_top + m_lineHeight <= m_area.height())
            return;
        if (!m_printer.newPage())
            throw PrintError("The printer \"" + m_name + "\" could not start a new page");
        m_top = 0;
    }

    // The writer only refers to the printer, painter, font and name, so all four must outlive it.
    QPrinter& m_printer;
    QPainter& m_painter;
    const QFont& m_font;
    const std::string& m_name;
    const QRect m_area;
    const qreal m_lineHeight;
    qreal m_top = 0;
};

Printer::Handler& InstalledHandler()
{
    static Printer::Handler handler;
    return handler;
}

} // namespace

namespace Printer {

void SetHandler(Handler handler)
{
    InstalledHandler() = std::move(handler);
}

void PrintText(const QString& text, const QFont& font)
{
    if (const Handler& handler = InstalledHandler()) {
        handler(Job{text, font});
        return;
    }

    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        throw PrintError("No default printer is available");
    const std::string name = target.printerName().toStdString();

    QPrinter printer(target, QPrinter::HighResolution);
    if (!printer.isValid())
        throw PrintError("The printer \"" + name + "\" cannot be used");
    // Declared after the printer so that it is destroyed first, also when an exception leaves the
    // function.
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError("The printer \"" + name + "\" could not be opened");
    painter.setPen(Qt::black);

    PageWriter pages(printer, painter, font, name);
    for (const QString& line : TextLines(text))
        pages.write(line);

    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw PrintError("The printer \"" + name + "\" could not finish the print job");
}

} // namespace Printer
