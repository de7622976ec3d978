/*
 * Asks where to save, through a Qt dialog or an installed handler, which gets the proposed name
 * but neither the parent nor the filter.
 */
#include "SaveFileDialog.h"

#include <QFileDialog>

namespace SaveFileDialog {
namespace {

Handler& InstalledHandler()
{
    // Built on first use, so a handler can be set even while other static objects are being
    // initialised.
    static Handler handler;
    return handler;
}

} // namespace

void SetHandler(Handler handler)
{
    InstalledHandler() = std::move(handler);
}

std::optional<QString> Run(QWidget* parent, const QString& proposedName, const QString& filter)
{
    if (const Handler& handler = InstalledHandler())
        return handler(proposedName);

    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, as a new file's does not.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.selectFile(proposedName);
    dialog.setWindowModality(Qt::ApplicationModal);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Without a window manager nothing else hands the keyboard back to the window below.
    if (parent != nullptr)
        parent->activateWindow();
    if (!chosen)
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace SaveFileDialog
