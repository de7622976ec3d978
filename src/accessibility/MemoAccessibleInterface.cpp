/*
 * Answers assistive technology about one QPlainTextEdit, with offsets that are positions in its
 * document. A changed caret or selection takes effect only through setTextCursor(). The three
 * calls that edit by offset end in replaceText(), which changes the document through a cursor of
 * its own. For requests by line, wrappedLineStarts() reads the layout, so the stretches found by
 * the base class follow the wrapping on screen.
 */
#include "MemoAccessibleInterface.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

MemoAccessibleInterface::MemoAccessibleInterface(QPlainTextEdit* memo)
    : TextFieldAccessibleInterface(memo)
{
    addControllingSignal(QStringLiteral("textChanged()"));
}

QPlainTextEdit* MemoAccessibleInterface::memo() const
{
    return static_cast<QPlainTextEdit*>(widget());
}

// One character for each position of the document, a line feed between its lines.
QString MemoAccessibleInterface::shownText() const
{
    return memo()->toPlainText();
}

LineStarts MemoAccessibleInterface::wrappedLineStarts(QAccessible::TextBoundaryType boundary) const
{
    LineStarts starts;
    // An empty list leaves the other boundaries to their own rules, without laying out the whole
    // document.
    if (boundary != QAccessible::LineBoundary)
        return starts;
    const QTextDocument& document = *memo()->document();
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Offset 0 is left out because StretchStarts() begins its list with it.
        if (block != document.begin())
            starts.push_back(block.position());
        // Lays out a line the field has not shown yet, which has no lines until then.
        layout.blockBoundingRect(block);
        const QTextLayout& lines = *block.layout();
        for (int line = 1; line < lines.lineCount(); ++line)
            starts.push_back(block.position() + lines.lineAt(line).textStart());
    }
    return starts;
}

QString MemoAccessibleInterface::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(kind);
}

void MemoAccessibleInterface::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value && !memo()->isReadOnly())
        memo()->setPlainText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State MemoAccessibleInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.readOnly = memo()->isReadOnly();
    state.editable = !memo()->isReadOnly();
    state.selectableText = true;
    return state;
}

void MemoAccessibleInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = memo()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int MemoAccessibleInterface::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void MemoAccessibleInterface::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor() is a copy, so the cleared cursor has to be set back.
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
}

void MemoAccessibleInterface::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor(memo()->document());
    // The first call moves the anchor too; KeepAnchor then stretches the selection, leaving the
    // caret at endOffset.
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
}

int MemoAccessibleInterface::cursorPosition() const
{
    return memo()->textCursor().position();
}

void MemoAccessibleInterface::setCursorPosition(int position)
{
    QTextCursor cursor(memo()->document());
    cursor.setPosition(position);
    memo()->setTextCursor(cursor);
}

int MemoAccessibleInterface::characterCount() const
{
    // The document counts a closing separator that toPlainText() leaves out: "ab" counts 3, so 2
    // is told, and an empty field gives 0.
    return memo()->document()->characterCount() - 1;
}

QRect MemoAccessibleInterface::characterRect(int offset) const
{
    const QString shown = shownText();
    if (offset < 0 || offset >= shown.size())
        return {};
    QTextCursor cursor(memo()->document());
    cursor.setPosition(offset);
    const QRect caret = memo()->cursorRect(cursor);
    const QRect place(caret.center().x(), caret.top(),
                      QFontMetrics(memo()->font()).horizontalAdvance(shown.at(offset)),
                      caret.height());
    // cursorRect() answers in the viewport's coordinates, so the viewport does the mapping, not
    // the field with its frame.
    return {memo()->viewport()->mapToGlobal(place.topLeft()), place.size()};
}

int MemoAccessibleInterface::offsetAtPoint(const QPoint& point) const
{
    return memo()->cursorForPosition(memo()->viewport()->mapFromGlobal(point)).position();
}

void MemoAccessibleInterface::scrollToSubstring(int startIndex, int endIndex)
{
    // The start comes last, so it is the one in view when the stretch is taller than the field.
    setCursorPosition(endIndex);
    memo()->ensureCursorVisible();
    setCursorPosition(startIndex);
    memo()->ensureCursorVisible();
}

void MemoAccessibleInterface::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void MemoAccessibleInterface::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void MemoAccessibleInterface::replaceText(int startOffset, int endOffset, const QString& text)
{
    // A QTextCursor edits the document even when the field is read-only, so the check has to be
    // here.
    if (memo()->isReadOnly())
        return;
    QTextCursor cursor(memo()->document());
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    // Replaces what is selected: equal offsets only insert, an empty text only deletes.
    cursor.insertText(text);
}
