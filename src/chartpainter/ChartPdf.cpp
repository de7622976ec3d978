/*
 * Sets a PDF writer's resolution, title, creator and pages before a painter starts on it; with
 * zero margins the painter's origin is the page's corner.
 */
#include "ChartPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

void SetUpChartPdf(QPdfWriter& pdf, const ProfileChartContent& chart, int dotsPerInch,
                   const QPageSize& pageSize)
{
    pdf.setResolution(dotsPerInch);
    pdf.setTitle(QString::fromStdString(chart.title));
    pdf.setCreator(QString::fromUtf8(DocumentTitle));
    pdf.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}
