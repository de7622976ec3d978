// The yardstick for the program's start-up: a Qt Widgets program that shows one empty window
// of the worksheet's size and, like the program, ends once it has been painted.

#include "app/QuitAfterFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(792, 573);
    QuitAfterFirstPaint::InstallIfRequested(window);
    window.show();
    window.activateWindow();
    return application.exec();
}
