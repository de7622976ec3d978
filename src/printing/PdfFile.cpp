/*
 * Writes a text as a PDF through a chain: DrawTextPages paints on a QPdfWriter, which writes to a
 * ReplacementDevice, which feeds a FileReplacement. The target is committed only after the writer
 * is gone and the device reports no failure.
 */
#include "PdfFile.h"

#include "Printer.h"
#include "ReplacementDevice.h"
#include "TextPages.h"

#include "files/FileReplacement.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Wide enough for the report's widest line, a rule of 103 characters, at 8 points.
constexpr qreal MarginMillimetres = 15;

} // namespace

void SaveTextAsPdf(const QString& text, const QFont& font, const std::string& path,
                   const QString& title)
{
    FileReplacement replacement(path);
    ReplacementDevice device(replacement);
    {
        // The block ends the writer's life before the check below, so that a failure while it
        // finishes the document is seen too.
        QPdfWriter pdf(&device);
        pdf.setTitle(title);
        pdf.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            // A failed write is the likelier cause and tells more, so a kept IoError goes ahead of
            // the general PrintError.
            device.rethrowIfFailed();
            throw PrintError("The PDF could not be started");
        }
        painter.setPen(Qt::black);
        if (!DrawTextPages(pdf, painter, text, font, PageNumbers::AtFoot)) {
            device.rethrowIfFailed();
            throw PrintError("The PDF could not start a new page");
        }
        painter.end();
    }
    device.rethrowIfFailed();
    replacement.commit();
}
