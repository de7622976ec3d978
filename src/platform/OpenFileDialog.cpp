/*
 * Asks for one existing file and returns its path, or nothing if the user cancels; an installed
 * handler answers in the dialog's place.
 */
#include "OpenFileDialog.h"

#include <QFileDialog>

namespace OpenFileDialog {
namespace {

Handler& InstalledHandler()
{
    static Handler handler;
    return handler;
}

} // namespace

void SetHandler(Handler handler)
{
    InstalledHandler() = std::move(handler);
}

std::optional<QString> Run(QWidget* parent, const QString& filter)
{
    if (const Handler& handler = InstalledHandler())
        return handler();

    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // This mode limits the choice to a single file, so the first selected file is the whole
    // selection.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace OpenFileDialog
