#include "platform/Application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

// Runs the desktop tests without a display, under the program's own application object.
// No test may reach a real printer, so the print system is pointed at a server that does
// not exist.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/nonexistent/brelvox-tests/cups.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // The program's settings go to a folder of the run's own, never the user's.
    const QTemporaryDir configFolder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder.path()));
    Application application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
