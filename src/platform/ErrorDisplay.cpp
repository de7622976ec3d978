/*
 * Turns an IoError or PrintError from a handler into an error box, letting other exceptions pass,
 * and derives the application's title from the executable's name.
 */
#include "ErrorDisplay.h"

#include "MessageBox.h"
#include "Printer.h"

#include "files/IoError.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ErrorDisplay {

void Guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const IoError& error) {
        MessageBox::Error(QString::fromStdString(error.what()));
    } catch (const PrintError& error) {
        MessageBox::Error(QString::fromStdString(error.what()));
    }
}

QString ApplicationTitle()
{
    return ApplicationTitleOf(QCoreApplication::applicationFilePath());
}

QString ApplicationTitleOf(const QString& executablePath)
{
    // "/opt/myTool.v2.exe" gives "myTool" here and "Mytool" below; a file name that starts with a
    // point gives an empty title.
    const QString name = QFileInfo(executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

} // namespace ErrorDisplay
