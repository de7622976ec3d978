#include "ProgramStyle.h"

#include "FocusRing.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyleOption>
#include <QWidget>

namespace {

// A button's ring lies just inside its border, a line edit's on the border's inner edge,
// and a radio button's or check box's around its caption, clear of the letters.
constexpr int ButtonRingInset = 2;
constexpr int FieldRingInset = 1;
constexpr int CaptionRingMargin = 1;

// Two chevrons pointing the way the hidden menus lie.
QIcon DrawnExtensionArrow(QStyle::StandardPixmap icon, const QPalette& palette)
{
    constexpr int Size = 16;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::ButtonText), 1.5));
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
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    if (element == CE_PushButton) {
        const int inset = ButtonRingInset;
        DrawFocusRing(*painter, option->rect.adjusted(inset, inset, -inset, -inset),
                      option->palette, QPalette::Button);
    } else if (element == CE_RadioButton || element == CE_CheckBox) {
        const SubElement caption =
            element == CE_RadioButton ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect;
        const int margin = CaptionRingMargin;
        const QRect around = subElementRect(caption, option, widget)
                                 .adjusted(-margin, -margin, margin, margin)
                                 .intersected(option->rect);
        DrawFocusRing(*painter, around, option->palette, QPalette::Window);
    }
}

// A line edit's frame only: one inside a combo box or spin box has none, and shows its
// focus with theirs.
void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_PanelLineEdit || !(option->state & State_HasFocus))
        return;
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (frame == nullptr || frame->lineWidth <= 0)
        return;
    const int inset = FieldRingInset;
    DrawFocusRing(*painter, option->rect.adjusted(inset, inset, -inset, -inset), option->palette,
                  QPalette::Base);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return DrawnExtensionArrow(icon, widget ? widget->palette() : standardPalette());
    return QProxyStyle::standardIcon(icon, option, widget);
}
