#include "StateFilePath.h"

#include "entry/StateFile.h"

#include <QCoreApplication>
#include <QFile>

std::string ProgramFolder()
{
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

std::string StateFilePath()
{
    return ProgramFolder() + "/" + DataFileName;
}
