#pragma once

#include <QLineEdit>

// A single-line edit field that screen readers announce when Tab reaches it, and read
// whole. Qt's own line edit fails them twice:
// - Entered with Tab, it selects its text while it takes the focus, before Qt tells
//   assistive technology of the focus. A screen reader that hears of a selection in a
//   field it was not told about takes it for the caret moving in the field it knows, and
//   stays silent. This field holds that selection back; its window makes it once the
//   focus move has been told (see selectTextHeldBack), so the user sees the same.
// - It reports the text's attributes as an empty run at each character, which makes a
//   screen reader drop the last character of the line it reads: "100" was read as "10".
//   This field reports one run over the whole text.
class AccessibleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit AccessibleLineEdit(QWidget* parent);

    // Selects the text as a line edit does when Tab or Shift+Tab enters it, if the focus
    // has just come that way. For the window's focusNextPrevChild, after the base class
    // has moved the focus.
    void selectTextHeldBack();

    // Where the character at `offset` is drawn, in the field's own coordinates; an empty
    // rectangle past the end of the text.
    QRect characterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_selectionHeldBack = false;
};
