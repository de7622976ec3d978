#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// A push button along the foot of either window, its caption in the windows' bold face, at
// its fixed place. Enter presses it while it has the focus, as Space does. Screen readers
// are told the caption without the blanks around it ("Clear Data " is "Clear Data"), which
// they would otherwise spell out or pause on.
QPushButton* NewCommandButton(const QString& caption, QWidget* parent, const QRect& place);
