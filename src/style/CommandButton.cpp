/*
 * Builds a button that its parent owns; the visible caption keeps its blanks, and just the
 * accessible name is trimmed.
 */
#include "CommandButton.h"

#include "Fonts.h"

#include <QPushButton>

QPushButton* NewCommandButton(const QString& caption, QWidget* parent, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    QFont font = SansFont(QStringLiteral("System"), 13);
    font.setBold(true);
    button->setFont(font);
    button->setGeometry(place);
    button->setAutoDefault(true);
    button->setAccessibleName(caption.trimmed());
    return button;
}
