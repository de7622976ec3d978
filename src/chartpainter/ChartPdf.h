#pragma once

#include "chart/ProfileChartContent.h"

class QPageSize;
class QPdfWriter;

// Readies `pdf` for a document of `chart`: titled as the chart and made by the program, at
// `dotsPerInch`, on pages of `pageSize` that the painting fills to their edges.
void SetUpChartPdf(QPdfWriter& pdf, const ProfileChartContent& chart, int dotsPerInch,
                   const QPageSize& pageSize);
