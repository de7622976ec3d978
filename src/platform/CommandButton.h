#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// A push button along the foot of either window, its caption in the windows' bold face, at
// its fixed place. Enter presses it while it has the focus, as Space does.
QPushButton* NewCommandButton(const QString& caption, QWidget* parent, const QRect& place);
