#pragma once

#include "TextStretches.h"

#include <QAccessibleWidget>

// What a text field's accessible interface answers alike for a line edit
// (LineEditAccessibleInterface) and a multi-line field (MemoAccessibleInterface): the text
// and editable-text interfaces it offers, the attributes as one run over the whole text
// (the field has one font and colour), and every request for a stretch of the text,
// answered from TextStretches over the text as the field shows it.
class TextFieldAccessibleInterface : public QAccessibleWidget,
                                     public QAccessibleTextInterface,
                                     public QAccessibleEditableTextInterface {
public:
    explicit TextFieldAccessibleInterface(QWidget* field);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;

    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;

protected:
    // The text as the field shows it, one character for each offset.
    virtual QString shownText() const = 0;
    // Where the field wraps its lines, for a request by lines; none by default.
    virtual LineStarts wrappedLineStarts(QAccessible::TextBoundaryType boundary) const;

private:
    using StretchFinder = TextStretch (*)(const QString& text, int offset,
                                          QAccessible::TextBoundaryType boundary,
                                          const LineStarts& wrapped);

    int offsetAsked(int offset) const;
    QString answer(StretchFinder find, int offset, QAccessible::TextBoundaryType boundary,
                   int* startOffset, int* endOffset) const;
};
