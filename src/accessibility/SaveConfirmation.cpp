#include "SaveConfirmation.h"

#include "wording/ViewerWording.h"

#include <QFileInfo>
#include <QToolTip>
#include <QWidget>

void ConfirmSave(QWidget& control, const QString& path)
{
    const QString told =
        QString::fromStdString(SavedConfirmation(QFileInfo(path).fileName().toStdString()));
    // A description that does not change is not told again: a second save to the same
    // file clears it first.
    control.setAccessibleDescription(QString());
    control.setAccessibleDescription(told);
    QToolTip::showText(control.mapToGlobal(QPoint(0, control.height())), told, &control);
}
