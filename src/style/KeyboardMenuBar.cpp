/*
 * Adds an F10 shortcut to a menu bar and alters the style option so that the current title is
 * drawn as selected while the bar has the focus.
 */
#include "KeyboardMenuBar.h"

#include <QMenu>
#include <QShortcut>
#include <QStyleOptionMenuItem>

KeyboardMenuBar::KeyboardMenuBar(QWidget* parent) : QMenuBar(parent)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &KeyboardMenuBar::openFirstMenu);
}

void KeyboardMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    if (hasFocus() && action == activeAction())
        option->state |= QStyle::State_Selected | QStyle::State_Sunken;
}

void KeyboardMenuBar::openFirstMenu()
{
    for (QAction* title : actions()) {
        QMenu* menu = title->menu();
        if (menu == nullptr || !title->isVisible() || !title->isEnabled())
            continue;
        // For a menu bar this also pops the menu up, so its first item is chosen afterwards.
        setActiveAction(title);
        if (!menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
        return;
    }
}
