#include "StateFilePath.h"

#include "entry/StateFileLocation.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

// $HOME, or the home folder of the user's account where HOME is not set.
const char* HomeFolder()
{
    if (const char* home = std::getenv("HOME"))
        return home;
    const passwd* account = ::getpwuid(::geteuid());
    return account != nullptr ? account->pw_dir : nullptr;
}

// The folder of the running executable, without a trailing separator.
std::string ProgramFolder()
{
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

} // namespace

std::string StateFilePath()
{
    return StateFileLocation(ProgramFolder(),
                             UserStateFolder(std::getenv("XDG_STATE_HOME"), HomeFolder()));
}
