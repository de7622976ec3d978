/*
 * Maps the chart's line styles to Qt's; Solid leaves the switch and takes the last return.
 */
#include "ChartPenStyle.h"

Qt::PenStyle ChartPenStyle(ChartLineStyle style)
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
