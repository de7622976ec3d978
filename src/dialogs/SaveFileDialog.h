#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The modal save-file dialog: proposes `proposedName`, filters on `filter`, asks
// before overwriting an existing file. Returns the chosen path, or nothing on cancel.
// Tests install a handler that answers in place of the user.
namespace SaveFileDialog {

using Handler = std::function<std::optional<QString>(const QString& proposedName)>;
void SetHandler(Handler handler); // an empty handler restores the real dialog

std::optional<QString> Run(QWidget* parent, const QString& proposedName, const QString& filter);

} // namespace SaveFileDialog
