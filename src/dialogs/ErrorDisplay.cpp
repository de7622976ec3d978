#include "ErrorDisplay.h"

#include "MessageBox.h"
#include "printing/Printer.h"

#include "files/IoError.h"

namespace ErrorDisplay {

void Guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const IoError& error) {
        MessageBox::Error(QString::fromStdString(error.what()),
                          QString::fromStdString(error.detail()));
    } catch (const PrintError& error) {
        MessageBox::Error(QString::fromStdString(error.what()));
    }
}

} // namespace ErrorDisplay
