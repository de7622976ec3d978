#include "DisplayConnection.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler PassOn = nullptr;
std::vector<HeldMessage> Held;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt gives up only here; what went wrong is nearly always a display that is not
        // there, rarely a platform plug-in missing, and the variables cover both.
        std::fputs("brelvox: no display could be opened for the window (see DISPLAY, "
                   "WAYLAND_DISPLAY and QT_QPA_PLATFORM)\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    Held.push_back({type, context.category ? context.category : "", text});
}

} // namespace

void BeginDisplayConnection()
{
    PassOn = qInstallMessageHandler(Hold);
}

void EndDisplayConnection()
{
    qInstallMessageHandler(PassOn);
    for (const HeldMessage& message : Held)
        PassOn(message.type,
               QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    Held.clear();
}
