#include "DesktopCommandLine.h"
#include "DisplayConnection.h"
#include "QuitAfterFirstPaint.h"

#include "analysis/NormalDistribution.h"
#include "dialogs/MessageBox.h"
#include "files/FileDescriptor.h"
#include "platform/Application.h"
#include "style/ProgramStyle.h"
#include "viewer/TemplateResults.h"
#include "worksheet/StateFilePath.h"
#include "worksheet/TemplateForm.h"

#include <QIcon>

#include <new>
#include <optional>

namespace {

int Run(Application& application)
{
    QApplication::setStyle(new ProgramStyle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.brelvox.Brelvox.svg")));
    // Ties the windows to the menu entry where the window system asks for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brelvox.Brelvox"));
    SetTooManyStepsHandler(
        [](const std::string& message) { MessageBox::Warning(QString::fromStdString(message)); });

    TfrmTemplate frmTemplate(StateFilePath());
    TfrmTemplateResults frmTemplateResults;
    frmTemplate.setResultsViewer(&frmTemplateResults);
    // `brelvox FILE` opens the battery file FILE, as the desktop does for a battery file.
    const QStringList operands = QCoreApplication::arguments().mid(1);
    if (!operands.isEmpty())
        frmTemplate.openBatteryFile(operands.constFirst());

    QuitAfterFirstPaint::InstallIfRequested(frmTemplate);
    frmTemplate.show();
    // Without a window manager nothing else hands the new window the keyboard.
    frmTemplate.activateWindow();
    return application.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    IgnoreFileSizeSignal();
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;
    BeginDisplayConnection();
    Application application(argc, argv);
    EndDisplayConnection();
    try {
        return Run(application);
    } catch (const std::bad_alloc&) {
        EndForLackOfMemory();
    }
}
