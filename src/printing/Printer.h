#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <stdexcept>

// A failure to open or write the printer.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Printer {

// What the program hands the printer.
struct Job {
    QString text;
    QFont font;
};

// Receives every job instead of the printer, and may raise PrintError as a failing printer
// would. Tests install one, so that no test needs a print server.
using Handler = std::function<void(const Job&)>;
void SetHandler(Handler handler); // an empty handler restores the real printer

// The system's default printer used as a text device: prints `text` line by line in
// `font`, starting a new page when one is full. Raises PrintError when there is no
// default printer or it cannot be opened or written.
void PrintText(const QString& text, const QFont& font);

} // namespace Printer
