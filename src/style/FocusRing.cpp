/*
 * Fills a ring as one path, in a shade of the highlight colour set against what lies beneath.
 */
#include "FocusRing.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int RingWidth = 2;

} // namespace

void DrawFocusRing(QPainter& painter, const QRect& outer, const QPalette& palette,
                   QPalette::ColorRole behind)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const bool onLight = palette.color(behind).lightness() > 127;
    QPainterPath ring;
    // Under the path's default odd-even rule the inner rectangle is a hole, so the control's
    // middle stays unpainted.
    ring.addRect(outer);
    ring.addRect(outer.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(ring, onLight ? highlight.darker(170) : highlight.lighter(170));
    painter.restore();
}
