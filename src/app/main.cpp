#include "MessageBox.h"
#include "QuitAfterFirstPaint.h"
#include "StateFilePath.h"
#include "TemplateForm.h"
#include "TemplateResults.h"
#include "distrib.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetTooManyStepsHandler(
        [](const std::string& message) { MessageBox::Warning(QString::fromStdString(message)); });

    TfrmTemplate frmTemplate(StateFilePath());
    TfrmTemplateResults frmTemplateResults(&frmTemplate);
    frmTemplate.setResultsViewer(&frmTemplateResults);

    QuitAfterFirstPaint::InstallIfRequested(frmTemplate);
    frmTemplate.show();
    // Without a window manager nothing else hands the new window the keyboard.
    frmTemplate.activateWindow();
    return application.exec();
}
