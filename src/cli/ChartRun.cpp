#include "ChartRun.h"

#include "ExitStatus.h"
#include "RequestedCase.h"
#include "ToolOutput.h"

#include "chartpainter/ChartRendering.h"
#include "files/IoError.h"
#include "files/TextFile.h"
#include "report/DecimalMark.h"

#include <QGuiApplication>

#include <iostream>

namespace {

// Qt's notes about its own set-up (no runtime folder, fonts looked up) are nothing a user
// of the tool can act on; only its errors are told.
void TellQtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "brelvox-report: " << message.toStdString() << '\n';
}

} // namespace

int RunChart(const ReportRequest& request)
{
    const std::optional<CaseInput> input = RequestedCase(request);
    if (!input)
        return RejectedInputStatus;
    const ProfileChartContent chart =
        ComposeProfileChart(*input, AnalyseCase(*input), RegionalDecimalMark());

    // Fonts need a GUI application; a chart needs no screen unless the user names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(TellQtErrorsOnly);
    int argc = 1;
    char name[] = "brelvox-report";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    const std::string& path = *request.chartPath;
    try {
        ReplaceFileAtomically(path, RenderProfileChart(chart, *ChartFormatFor(path)));
    } catch (const IoError& error) {
        return ReportIoFailure(path, error);
    }
    return 0;
}
