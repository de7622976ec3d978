/*
 * Builds the title from the running executable's path, so renaming the executable changes it:
 * /opt/bRELVOX.1.exe gives "Brelvox".
 */
#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ApplicationTitle()
{
    return ApplicationTitleOf(QCoreApplication::applicationFilePath());
}

QString ApplicationTitleOf(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    // A file name that starts with a point, such as .brelvox, gives an empty title.
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}
