/*
 * Sends a text to the installed handler if there is one, else to the default printer, where
 * DrawTextPages does the layout without page numbers. The handler is state shared by the whole
 * process.
 */
#include "Printer.h"

#include "TextPages.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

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
    // An empty std::function tests false. With a handler set, no printer is looked up, so none
    // need exist.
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
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError("The printer \"" + name + "\" could not be opened");
    painter.setPen(Qt::black);

    if (!DrawTextPages(printer, painter, text, font, PageNumbers::None))
        throw PrintError("The printer \"" + name + "\" could not start a new page");
    // Ending the painter closes the job, so errors that show only then are caught here.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw PrintError("The printer \"" + name + "\" could not finish the print job");
}

} // namespace Printer
