/*
 * Adjusts the platform's style in two places and passes everything else to QProxyStyle. Push
 * buttons with the focus get a ring over their normal drawing, and the two tool bar extension
 * icons are painted in code from the palette.
 */
#include "ProgramStyle.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr int RingInset = 2;
constexpr int RingWidth = 2;

QColor RingColour(const QPalette& palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const bool lightButton = palette.color(QPalette::Button).lightness() > 127;
    return lightButton ? highlight.darker(170) : highlight.lighter(170);
}

// Two chevrons pointing the way the hidden menus lie.
QIcon DrawnExtensionArrow(QStyle::StandardPixmap icon, const QPalette& palette)
{
    constexpr int Size = 16;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::ButtonText), 1.5));
    // The turn sends a point (x, y) to (16 - y, x), so the right-pointing tip at (7.5, 8) lands at
    // (8, 7.5) and points down.
    if (icon == QStyle::SP_ToolBarVerticalExtensionButton) {
        painter.translate(Size, 0);
        painter.rotate(90);
    }
    for (const int left : {4, 9})
        painter.drawPolyline(
            QPolygonF({QPointF(left, 4), QPointF(left + 3.5, 8), QPointF(left, 12)}));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    // The base style draws first, or its button would cover the ring.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    const QRect outer = option->rect.adjusted(RingInset, RingInset, -RingInset, -RingInset);
    // The path's default odd-even fill leaves the inner rectangle empty. A button of 80 by 24 gets
    // an outer edge of 76 by 20 and a hole of 72 by 16, a band two pixels wide.
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(outer.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillPath(ring, RingColour(option->palette));
    painter->restore();
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    // Without a widget there is no palette to follow, so the style's standard one supplies the
    // colour.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return DrawnExtensionArrow(icon, widget ? widget->palette() : standardPalette());
    return QProxyStyle::standardIcon(icon, option, widget);
}
