#include "QuitAfterFirstPaint.h"

#include "analysis/distrib.h"
#include "platform/Application.h"
#include "platform/FocusMarkStyle.h"
#include "platform/MessageBox.h"
#include "viewer/TemplateResults.h"
#include "worksheet/StateFilePath.h"
#include "worksheet/TemplateForm.h"

#include <QIcon>

#include <memory>
#include <new>

namespace {

int Run(Application& application)
{
    QApplication::setStyle(new FocusMarkStyle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.brelvox.Brelvox.svg")));
    // Ties the windows to the menu entry where the window system asks for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brelvox.Brelvox"));
    SetTooManyStepsHandler(
        [](const std::string& message) { MessageBox::Warning(QString::fromStdString(message)); });

    TfrmTemplate frmTemplate(StateFilePath());
    // The viewer is created when the first Compute shows it: its menu bar has Qt load
    // every image-format plug-in, which the worksheet, the window that opens first, does
    // without.
    std::unique_ptr<TfrmTemplateResults> frmTemplateResults;
    frmTemplate.setResultsViewer([&]() -> TfrmTemplateResults& {
        if (!frmTemplateResults) {
            frmTemplateResults = std::make_unique<TfrmTemplateResults>();
            QObject::connect(frmTemplateResults.get(), &TfrmTemplateResults::returnToWorksheet,
                             &frmTemplate, &QWidget::show);
        }
        return *frmTemplateResults;
    });

    QuitAfterFirstPaint::InstallIfRequested(frmTemplate);
    frmTemplate.show();
    // Without a window manager nothing else hands the new window the keyboard.
    frmTemplate.activateWindow();
    return application.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    try {
        return Run(application);
    } catch (const std::bad_alloc&) {
        EndForLackOfMemory();
    }
}
