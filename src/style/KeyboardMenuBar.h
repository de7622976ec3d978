#pragma once

#include <QMenuBar>

// A menu bar for keyboard users. F10 opens its first menu with the first item chosen, as
// Alt followed by Down does. And while the bar has the keyboard, after Alt or after Escape
// from an open menu, its chosen title is marked as an open menu's title is: the style marks
// a title only while its menu is open, so a bar entered with Alt looked untouched and its
// user could not tell where the keys would go.
class KeyboardMenuBar : public QMenuBar {
public:
    explicit KeyboardMenuBar(QWidget* parent);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    void openFirstMenu();
};
