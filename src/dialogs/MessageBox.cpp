#include "MessageBox.h"

#include "ApplicationTitle.h"
#include "FrameCentring.h"

#include "wording/DialogWording.h"

#include <QMessageBox>

namespace MessageBox {
namespace {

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

// Qt centres a box without its frame and guesses the frame's height where it does not
// know it, which leaves the box above the centre of the screen.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // settles the box's size
        CentreWithFrame(*this);
    }
};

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

    // Without a parent window the box is centred on the screen, not over a window.
    CentredBox box(IconFor(kind), caption, WithLineBreaks(text), buttons);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::Ok:
        return Answer::Ok;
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
    Show(Kind::Warning, QString::fromUtf8(WarningCaption), text, QMessageBox::Ok);
}

bool Confirm(const QString& text)
{
    return Show(Kind::Confirmation, QString::fromUtf8(ConfirmCaption), text,
                QMessageBox::Yes | QMessageBox::No) == Answer::Yes;
}

void Error(const QString& message, const QString& detail)
{
    QString text = QString::fromStdString(ErrorDisplayText(message.toStdString()));
    if (!detail.isEmpty())
        text += QLatin1Char('\r') + QString::fromStdString(ErrorDisplayText(
                                        (detail.left(1).toUpper() + detail.mid(1)).toStdString()));
    Show(Kind::Error, ApplicationTitle(), text, QMessageBox::Ok);
}

} // namespace MessageBox
