/*
 * Tab and Shift+Tab focus-ins reach the base class under another reason and set a flag, which the
 * window's later call takes down to select the text.
 */
#include "AnnouncedLineEdit.h"

#include <QFocusEvent>

#include <utility>

AnnouncedLineEdit::AnnouncedLineEdit(QWidget* parent) : QLineEdit(parent) {}

void AnnouncedLineEdit::selectTextHeldBack()
{
    // Reading the flag also clears it, so one Tab entry selects at most once, and a selection made
    // meanwhile is kept.
    if (std::exchange(m_selectionHeldBack, false) && !hasSelectedText())
        selectAll();
}

void AnnouncedLineEdit::focusInEvent(QFocusEvent* event)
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
    if (auto* field = qobject_cast<AnnouncedLineEdit*>(window.focusWidget()))
        field->selectTextHeldBack();
    return moved;
}
