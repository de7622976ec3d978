#pragma once

#include <QString>

#include <functional>

// The application's general error display. A handler that raises IoError or PrintError
// is abandoned, the message is shown in the error box, and the program goes on.
namespace ErrorDisplay {

// Runs `handler`; an IoError or PrintError it raises is shown and swallowed.
void Guard(const std::function<void()>& handler);

// "Brelvox" for an executable named brelvox: the file name without its folder, cut at
// its first point, every letter after the first in lower case.
QString ApplicationTitle();

// The same rule applied to any executable path.
QString ApplicationTitleOf(const QString& executablePath);

} // namespace ErrorDisplay
