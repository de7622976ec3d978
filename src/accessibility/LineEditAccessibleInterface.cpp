/*
 * Answers assistive technology about one QLineEdit by asking the field anew at each call; nothing
 * is cached here. The text told, its length and the character places come from shownText(), while
 * the editing calls change the field's real text. Requests for stretches of text are handled by
 * the base class, which calls back shownText(), cursorPosition() and characterCount(), so these
 * three must agree on offsets.
 */
#include "LineEditAccessibleInterface.h"

#include <QFontMetrics>
#include <QLineEdit>

LineEditAccessibleInterface::LineEditAccessibleInterface(QLineEdit* field)
    : TextFieldAccessibleInterface(field)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessibleInterface::field() const
{
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessibleInterface::shownText() const
{
    // In the other echo modes displayText() gives what the field paints: masks for Password, an
    // empty string for NoEcho.
    return field()->echoMode() == QLineEdit::Normal ? field()->text() : field()->displayText();
}

QString LineEditAccessibleInterface::text(QAccessible::Text kind) const
{
    QString told;
    if (kind == QAccessible::Value)
        told = shownText();
    if (told.isEmpty())
        told = QAccessibleWidget::text(kind);
    // The placeholder is a last resort, told only when the base class has no description.
    if (told.isEmpty() && kind == QAccessible::Description)
        told = field()->placeholderText();
    return told;
}

void LineEditAccessibleInterface::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value)
        field()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State LineEditAccessibleInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !field()->isReadOnly();
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void LineEditAccessibleInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so any other index is answered with 0 and 0.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int LineEditAccessibleInterface::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessibleInterface::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void LineEditAccessibleInterface::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a length, not an end: offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessibleInterface::cursorPosition() const
{
    return field()->cursorPosition();
}

void LineEditAccessibleInterface::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

int LineEditAccessibleInterface::characterCount() const
{
    return static_cast<int>(shownText().size());
}

// Measured from the caret, whose place takes in the frame, the margins and any scrolling.
QRect LineEditAccessibleInterface::characterRect(int offset) const
{
    const QString shown = shownText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(field()->font());
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the caret at offset 3 centred on x 40 and characters 8 wide, offset 1 lies at 40 + 8 -
    // 24 = 24.
    const int left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(field()->cursorPosition()));
    const QRect place(left, caret.top(), metrics.horizontalAdvance(shown.at(offset)),
                      caret.height());
    return {field()->mapToGlobal(place.topLeft()), place.size()};
}

int LineEditAccessibleInterface::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void LineEditAccessibleInterface::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is brought into view first, so that the start wins if both do not fit; the caret
    // stays at startIndex.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

void LineEditAccessibleInterface::deleteText(int startOffset, int endOffset)
{
    // Works on text(), since writing shownText() back would turn a password into its masks.
    // Offsets 1 and 3 make "abcd" into "ad".
    field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessibleInterface::insertText(int offset, const QString& text)
{
    field()->setText(field()->text().insert(offset, text));
}

void LineEditAccessibleInterface::replaceText(int startOffset, int endOffset, const QString& text)
{
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}
