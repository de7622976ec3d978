/*
 * Asks for an existing file through Qt's dialog, unless an installed handler answers instead; the
 * handler sees neither the parent nor the filter.
 */
#include "OpenFileDialog.h"

#include <QFileDialog>

namespace OpenFileDialog {
namespace {

Handler installedHandler;

} // namespace

void SetHandler(Handler handler)
{
    installedHandler = std::move(handler);
}

std::optional<QString> Run(QWidget* parent, const QString& filter)
{
    if (installedHandler)
        return installedHandler();
    const QString chosen = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace OpenFileDialog
