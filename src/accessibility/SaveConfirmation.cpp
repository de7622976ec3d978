#include "SaveConfirmation.h"

#include "wording/ViewerWording.h"

#include <QFileInfo>
#include <QTextDocument>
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
    // The tip takes anything that looks like markup for it; a file's name is shown as typed.
    QToolTip::showText(control.mapToGlobal(QPoint(0, control.height())),
                       Qt::convertFromPlainText(told, Qt::WhiteSpaceNoWrap), &control);
}

void WithdrawSaveConfirmation(QWidget& control)
{
    if (control.accessibleDescription().isEmpty())
        return;
    control.setAccessibleDescription(QString());
    QToolTip::hideText();
}
