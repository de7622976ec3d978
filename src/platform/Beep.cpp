/*
 * Sends a beep to the installed handler, or to Qt while none is set; setting an empty function
 * brings Qt's beep back.
 */
#include "Beep.h"

#include <QApplication>

namespace Beep {
namespace {

std::function<void()>& InstalledHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void Sound()
{
    if (const auto& handler = InstalledHandler())
        handler();
    else
        QApplication::beep();
}

void SetHandler(std::function<void()> handler)
{
    InstalledHandler() = std::move(handler);
}

} // namespace Beep
