/*
 * Picks the state file's path from the program's folder, HOME and XDG_STATE_HOME, and warns of a
 * refused folder before handing the path back.
 */
#include "StateFilePath.h"

#include "dialogs/MessageBox.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

std::string ProgramFolder()
{
    // Encoded as the file system's own bytes; the warning below decodes them again for display.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

std::optional<std::string> StateFilePath()
{
    // getenv gives null for an unset variable, so HomeFolder and UserStateFolder must both accept
    // null.
    const std::string home = HomeFolder(std::getenv("HOME"));
    return StateFileToUse(
        StateFileLocation(ProgramFolder(), BRELVOX_INSTALLED_BINDIR,
                          UserStateFolder(std::getenv("XDG_STATE_HOME"), home.c_str())));
}

std::optional<std::string> StateFileToUse(const StateFileChoice& choice)
{
    if (choice.refusedFolder)
        MessageBox::Warning(
            QStringLiteral("The folder for the last scores,\r%1,\rbelongs to another user or "
                           "may be changed by other users.\rThe scores will not be kept "
                           "between runs.")
                .arg(QFile::decodeName(QByteArray::fromStdString(*choice.refusedFolder))));
    return choice.path;
}
