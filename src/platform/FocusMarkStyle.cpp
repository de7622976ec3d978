/*
 * Lets the wrapped style draw each control, then paints a ring over a push button that has the
 * focus. The ring's colour is worked out from the option's palette at each drawing, so it follows
 * a change of colour scheme.
 */
#include "FocusMarkStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace {

constexpr int RingInset = 2;
constexpr int RingWidth = 2;

QColor RingColour(const QPalette& palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    // Lightness runs from 0 to 255: 128 counts as light and gets the darkened highlight, 127 gets
    // the lightened one.
    const bool lightButton = palette.color(QPalette::Button).lightness() > 127;
    return lightButton ? highlight.darker(170) : highlight.lighter(170);
}

} // namespace

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    const QRect outer = option->rect.adjusted(RingInset, RingInset, -RingInset, -RingInset);
    // The path's default odd-even rule fills only the band between the two rectangles. A 100 by 30
    // button gets a ring 96 by 26 outside and 92 by 22 inside.
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(outer.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillPath(ring, RingColour(option->palette));
    painter->restore();
}
