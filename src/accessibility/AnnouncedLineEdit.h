#pragma once

#include <QLineEdit>

// A single-line edit field that screen readers announce when Tab reaches it. Qt's own line
// edit, entered with Tab, selects its text while it takes the focus, before Qt tells
// assistive technology of the focus. A screen reader that hears of a selection in a field
// it was not told about takes it for the caret moving in the field it knows, and stays
// silent. This field holds that selection back; its window makes it once the focus move
// has been told (see selectTextHeldBack), so the user sees the same.
class AnnouncedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit AnnouncedLineEdit(QWidget* parent);

    // Selects the text as a line edit does when Tab or Shift+Tab enters it, if the focus
    // has just come that way. For the window's focusNextPrevChild, after the base class
    // has moved the focus.
    void selectTextHeldBack();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_selectionHeldBack = false;
};

// For a window's focusNextPrevChild: once the base class has moved the focus (`moved` is
// what it returned), the field that took it makes the selection it held back.
bool SelectHeldBackTextAfterFocusMove(const QWidget& window, bool moved);
