/*
 * Splits entering a field by Tab into two steps: focusInEvent takes the focus and sets a flag,
 * then the window's call to SelectHeldBackTextAfterFocusMove selects the text. Focus that comes
 * another way keeps Qt's handling.
 */
#include "AccessibleLineEdit.h"

#include <QFocusEvent>

#include <utility>

AccessibleLineEdit::AccessibleLineEdit(QWidget* parent) : QLineEdit(parent) {}

void AccessibleLineEdit::selectTextHeldBack()
{
    // The flag is cleared even when a selection already exists, which is then left as it is.
    if (std::exchange(m_selectionHeldBack, false) && !hasSelectedText())
        selectAll();
}

void AccessibleLineEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // Told that the focus came for no particular reason, the line edit selects nothing.
    m_selectionHeldBack = true;
    QFocusEvent untold(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&untold);
}

bool SelectHeldBackTextAfterFocusMove(const QWidget& window, bool moved)
{
    if (auto* field = qobject_cast<AccessibleLineEdit*>(window.focusWidget()))
        field->selectTextHeldBack();
    return moved;
}
