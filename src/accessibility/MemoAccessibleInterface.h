#pragma once

#include "TextFieldAccessibleInterface.h"

class QPlainTextEdit;

// What assistive technology is told of a multi-line text field (the results report, the
// notes), in place of Qt's own interface, whose answer to a request for the line after an
// offset is the line at the offset again, or an empty line at the text's start, so that a
// screen reader reading on line by line repeats one line. Every text request is answered
// from TextStretches, as for the line edits (LineEditAccessibleInterface), with the lines as the
// field displays them: a wrapped line's pieces are lines of their own.
class MemoAccessibleInterface : public TextFieldAccessibleInterface {
public:
    explicit MemoAccessibleInterface(QPlainTextEdit* memo);

    using TextFieldAccessibleInterface::text;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    int characterCount() const override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QPlainTextEdit* memo() const;
    QString shownText() const override;
    LineStarts wrappedLineStarts(QAccessible::TextBoundaryType boundary) const override;
};
