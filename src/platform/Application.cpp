/*
 * Passes events on to Qt through notify, where a std::bad_alloc from a handler ends the program
 * through EndForLackOfMemory instead of travelling back into Qt.
 */
#include "Application.h"

#include "accessibility/AccessibleInterfaces.h"
#include "dialogs/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <new>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    InstallAccessibleInterfaces();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        EndForLackOfMemory();
    }
}

void EndForLackOfMemory()
{
    std::fputs("brelvox: not enough memory; the program ends\n", stderr);
    try {
        MessageBox::Error(QStringLiteral("Not enough memory; the program ends"));
    } catch (...) {
        // Not even the box could be had; the line on standard error must do.
    }
    // _Exit runs no destructors or atexit handlers, which might want memory again.
    std::_Exit(EXIT_FAILURE);
}
