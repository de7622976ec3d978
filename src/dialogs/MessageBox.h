#pragma once

#include <QString>

#include <functional>

// Every message the program shows goes through here: one modal box, centred on the
// screen. A carriage return in a text shows as a line break. Tests install a handler
// that records each box and answers it, so that no test blocks on a modal box.
namespace MessageBox {

enum class Kind {
    Warning,      // caption "Warning", warning icon, OK
    Confirmation, // caption "Confirm", question icon, Yes and No
    Error,        // the application's error display: stop icon, the application title
};

struct Shown {
    Kind kind;
    QString caption;
    QString text; // as the program passed it, carriage returns included
};

enum class Answer { Ok, Yes, No };

// Receives every box instead of the screen; returns the button the "user" pressed.
using Handler = std::function<Answer(const Shown&)>;
void SetHandler(Handler handler); // an empty handler restores the real boxes

void Warning(const QString& text);

// True only when the user answers Yes.
bool Confirm(const QString& text);

// Shows an error's message as the application's general error display does: titled with
// the application title, the message followed by a full stop; then, on a line of its
// own, the detail (the file and the cause) as a sentence, where there is one.
void Error(const QString& message, const QString& detail = {});

} // namespace MessageBox
