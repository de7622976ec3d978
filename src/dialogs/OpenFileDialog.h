#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The modal open-file dialog: lists the files that match `filter`. Returns the chosen
// path, or nothing on cancel. Tests install a handler that answers in place of the user.
namespace OpenFileDialog {

using Handler = std::function<std::optional<QString>()>;
void SetHandler(Handler handler); // an empty handler restores the real dialog

std::optional<QString> Run(QWidget* parent, const QString& filter);

} // namespace OpenFileDialog
