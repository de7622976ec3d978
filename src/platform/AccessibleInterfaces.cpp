/*
 * Gives assistive technology its view of this folder's panels and line edits.
 * InstallAccessibleInterfaces registers OwnInterface with Qt, which calls it when an object's
 * interface is wanted; it answers with a plain pane, a LineEditInterface, or null to leave the
 * object to others. LineEditInterface keeps no text or caret of its own: its methods read and
 * change the widget, and offsets count QString's UTF-16 units.
 */
#include "AccessibleInterfaces.h"

#include "AccessibleLineEdit.h"
#include "BevelPanel.h"

#include <QAccessibleWidget>

namespace {

// Qt's line-edit interface, except that the text's attributes form one run over the whole
// text instead of an empty run at each character.
class LineEditInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit LineEditInterface(AccessibleLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An empty field has its value left to the base class.
        if (kind == QAccessible::Value && !field()->text().isEmpty())
            return field()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each interface is a separate base with its own address, so the cast must name the base
        // before the pointer becomes void*.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, number 0; other numbers report 0 to 0.
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // Offsets become a start and a length: 2 to 5 selects 3 characters from 2.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(field()->text().size()); }

    // Where the character is drawn, for magnifiers and pointer review.
    QRect characterRect(int offset) const override
    {
        // The field answers in its own coordinates, while the interface deals in screen
        // coordinates.
        const QRect place = field()->characterRect(offset);
        if (place.isEmpty())
            return {};
        return {field()->mapToGlobal(place.topLeft()), place.size()};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // A line edit scrolls to keep its caret in view, so the caret is moved; it ends at
        // startIndex.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // setText replaces the whole content, which puts the caret at the end and emits
        // textChanged but not textEdited. Inserting and replacing below work the same way.
        field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString& text) override
    {
        field()->setText(field()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    AccessibleLineEdit* field() const { return static_cast<AccessibleLineEdit*>(widget()); }
};

// Qt asks with the object's own class name and then with those of its base classes, so a class
// derived from AccessibleLineEdit is matched by its base's name, and the cast below holds.
QAccessibleInterface* OwnInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    // Not the frame that Qt makes of a QFrame: screen readers take a frame for a window.
    if (className == QLatin1String(BevelPanel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String(AccessibleLineEdit::staticMetaObject.className()))
        return new LineEditInterface(static_cast<AccessibleLineEdit*>(widget));
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // The initialiser runs on the first call only, so each widget may call this as it is made.
    static const bool installed = [] {
        QAccessible::installFactory(OwnInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
