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
        // The cause, and the file it concerns, which the user may not have chosen.
        const std::string file = error.file().empty() ? "" : error.file() + ": ";
        MessageBox::Error(QString::fromStdString(error.what()),
                          error.detail().empty() ? QString()
                                                 : QString::fromStdString(file + error.detail()));
    } catch (const PrintError& error) {
        MessageBox::Error(QString::fromStdString(error.what()));
    }
}

} // namespace ErrorDisplay
