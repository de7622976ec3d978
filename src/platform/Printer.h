#pragma once

#include <QFont>
#include <QString>

#include <stdexcept>

// A failure to open or write the printer.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system's default printer used as a text device: prints `text` line by line in
// `font`, starting a new page when one is full. Raises PrintError when there is no
// default printer or it cannot be opened or written.
void PrintText(const QString& text, const QFont& font);
