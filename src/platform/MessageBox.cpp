/*
 * Shows warnings, yes-or-no questions and errors, which differ only in icon, caption, text and
 * buttons. All three go through Show, which hands the message to an installed handler or else
 * opens a modal box and waits for the answer.
 */
#include "MessageBox.h"

#include "ErrorDisplay.h"

#include <QMessageBox>

namespace MessageBox {
namespace {

// The function-local static is made on first use, so a handler can be set at any point of
// start-up.
Handler& InstalledHandler()
{
    static Handler handler;
    return handler;
}

// Message texts break lines with a lone carriage return, which a label does not honour.
QString WithLineBreaks(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::Icon IconFor(Kind kind)
{
    switch (kind) {
    case Kind::Warning:
        return QMessageBox::Warning;
    case Kind::Confirmation:
        return QMessageBox::Question;
    case Kind::Error:
        break;
    }
    return QMessageBox::Critical;
}

Answer Show(Kind kind, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons)
{
    if (const Handler& handler = InstalledHandler())
        return handler(Shown{kind, caption, text});

    // Without a parent window the box opens centred on the screen, not over a window.
    QMessageBox box(IconFor(kind), caption, WithLineBreaks(text), buttons);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Results other than Yes and Ok count as No, so Confirm is true only for an explicit Yes.
    default:
        return Answer::No;
    }
}

} // namespace

void SetHandler(Handler handler)
{
    InstalledHandler() = std::move(handler);
}

void Warning(const QString& text)
{
    Show(Kind::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

bool Confirm(const QString& text)
{
    return Show(Kind::Confirmation, QStringLiteral("Confirm"), text,
                QMessageBox::Yes | QMessageBox::No) == Answer::Yes;
}

void Error(const QString& message)
{
    // The full stop is added here, so messages should come without one.
    Show(Kind::Error, ErrorDisplay::ApplicationTitle(), message + QLatin1Char('.'),
         QMessageBox::Ok);
}

} // namespace MessageBox
