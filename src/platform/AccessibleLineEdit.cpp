#include "AccessibleLineEdit.h"

#include "AccessibleInterfaces.h"

#include <QFocusEvent>
#include <QFontMetrics>

#include <utility>

AccessibleLineEdit::AccessibleLineEdit(QWidget* parent) : QLineEdit(parent)
{
    InstallAccessibleInterfaces();
}

void AccessibleLineEdit::selectTextHeldBack()
{
    if (std::exchange(m_selectionHeldBack, false) && !hasSelectedText())
        selectAll();
}

// Measured from the cursor, whose place takes in the frame, the margins and any scrolling.
QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(font());
    const QRect cursor = cursorRect();
    const int left = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(cursorPosition()));
    return {left, cursor.top(), metrics.horizontalAdvance(shown.at(offset)), cursor.height()};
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
