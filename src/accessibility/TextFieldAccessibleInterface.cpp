/*
 * Turns each request for the text before, at or after an offset into one path: answer() takes the
 * shown text, resolves the offset, lets a finder from TextStretches pick the stretch, and has it
 * cut out. What differs between fields comes from virtual methods such as shownText(),
 * wrappedLineStarts(), cursorPosition() and characterCount().
 */
#include "TextFieldAccessibleInterface.h"

TextFieldAccessibleInterface::TextFieldAccessibleInterface(QWidget* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

void* TextFieldAccessibleInterface::interface_cast(QAccessible::InterfaceType type)
{
    // The caller gets a bare void*, so the pointer must first be converted to the base asked for,
    // whose part of the object may lie at another address.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextFieldAccessibleInterface::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextFieldAccessibleInterface::addSelection(int startOffset, int endOffset)
{
    // Index 0 is the one selection a field has, so adding a selection replaces it.
    setSelection(0, startOffset, endOffset);
}

QString TextFieldAccessibleInterface::text(int startOffset, int endOffset) const
{
    // Without this, offsets 3 and 2 would ask mid() for length -1, which means the rest of the
    // text.
    if (startOffset > endOffset)
        return {};
    return shownText().mid(startOffset, endOffset - startOffset);
}

QString TextFieldAccessibleInterface::textBeforeOffset(int offset,
                                                       QAccessible::TextBoundaryType boundary,
                                                       int* startOffset, int* endOffset) const
{
    return answer(StretchBefore, offset, boundary, startOffset, endOffset);
}

QString TextFieldAccessibleInterface::textAfterOffset(int offset,
                                                      QAccessible::TextBoundaryType boundary,
                                                      int* startOffset, int* endOffset) const
{
    return answer(StretchAfter, offset, boundary, startOffset, endOffset);
}

QString TextFieldAccessibleInterface::textAtOffset(int offset,
                                                   QAccessible::TextBoundaryType boundary,
                                                   int* startOffset, int* endOffset) const
{
    return answer(StretchAt, offset, boundary, startOffset, endOffset);
}

LineStarts TextFieldAccessibleInterface::wrappedLineStarts(QAccessible::TextBoundaryType) const
{
    return {};
}

int TextFieldAccessibleInterface::offsetAsked(int offset) const
{
    return OffsetAsked(offset, cursorPosition(), characterCount());
}

QString TextFieldAccessibleInterface::answer(StretchFinder find, int offset,
                                             QAccessible::TextBoundaryType boundary,
                                             int* startOffset, int* endOffset) const
{
    const QString shown = shownText();
    // Special offsets are resolved first, since the finders turn a negative one away.
    return StretchAnswer(shown,
                         find(shown, offsetAsked(offset), boundary, wrappedLineStarts(boundary)),
                         startOffset, endOffset);
}
