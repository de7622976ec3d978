#pragma once

#include "TextFieldAccessibleInterface.h"

class QLineEdit;

// What assistive technology is told of any line edit the program shows, a file dialog's
// included, in place of Qt's own interface. Qt's answers a request for the word or the
// sentence at some offsets by never returning, which freezes the program, drops the last
// character of a line it reads ("results.tx"), and reports the text's attributes as an
// empty run at each character, which makes a screen reader cut the line short ("100" read
// as "10"). Here every text request is answered from TextStretches, and the attributes
// form one run over the whole text.
class LineEditAccessibleInterface : public TextFieldAccessibleInterface {
public:
    explicit LineEditAccessibleInterface(QLineEdit* field);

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
    QLineEdit* field() const;
    // The text as the field shows it: a password field's masked, so that it is not told.
    QString shownText() const override;
};
