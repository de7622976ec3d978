#pragma once

#include <QApplication>

// The desktop program's application object. Memory that runs out in an event handler
// ends the program with a message and a nonzero status; left to Qt, the program would
// abort without a word. Assistive technology meets the widgets through the program's own
// interfaces where Qt's fail (see InstallAccessibleInterfaces).
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Tells the user that memory ran out, on standard error and, if it can still be shown, in
// the error box, and ends the program with status 1 once the box is answered.
[[noreturn]] void EndForLackOfMemory();
