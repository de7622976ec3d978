#pragma once

#include "chart/ChartStyle.h"

#include <Qt>

// Qt's pen style for a line of the chart. Qt's own patterns are ChartDashPattern's; its
// styles keep the drawing as Qt has always written it.
Qt::PenStyle ChartPenStyle(ChartLineStyle style);
