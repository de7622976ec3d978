#pragma once

#include <functional>

// The application's general error display. A handler that raises IoError or PrintError
// is abandoned, the message is shown in the error box, and the program goes on.
namespace ErrorDisplay {

// Runs `handler`; an IoError or PrintError it raises is shown and swallowed.
void Guard(const std::function<void()>& handler);

} // namespace ErrorDisplay
