#include "ChartRun.h"

#include "CaseReport.h"
#include "ExitStatus.h"
#include "RequestedCase.h"
#include "ToolOutput.h"

#include "chartpainter/CaseFileDocument.h"
#include "chartpainter/ChartRendering.h"
#include "chartpainter/RenderingFailure.h"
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

// Draws the chart and the case file the request names; `report` is the report as the
// results viewer holds it after one Compute.
int DrawChart(const ReportRequest& request, const ProfileChartContent& chart,
              const std::string& report)
{
    // Fonts need a GUI application; a chart needs no screen unless the user names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(TellQtErrorsOnly);
    int argc = 1;
    char name[] = "brelvox-report";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    // Both are drawn before either file is touched: a drawing that failed must not leave an
    // empty file behind.
    std::string chartBytes;
    std::string caseBytes;
    try {
        if (request.chartPath)
            chartBytes = RenderProfileChart(chart, *ChartFormatFor(*request.chartPath));
        if (request.pdfPath)
            caseBytes = RenderCaseFileDocument(chart, report);
    } catch (const RenderingFailure& failure) {
        TellProblem(request.chartPath && chartBytes.empty() ? *request.chartPath
                                                            : *request.pdfPath,
                    failure.what());
        return IoFailureStatus;
    }

    // The chart and the case file replace their files together, or neither does.
    try {
        std::optional<ToolOutputFile> chartFile;
        std::optional<ToolOutputFile> caseFile;
        if (request.chartPath) {
            chartFile.emplace(request.chartPath);
            chartFile->write(chartBytes);
            chartFile->prepare();
        }
        if (request.pdfPath) {
            caseFile.emplace(request.pdfPath);
            caseFile->write(caseBytes);
            caseFile->prepare();
        }
        for (std::optional<ToolOutputFile>* output : {&chartFile, &caseFile})
            if (*output)
                (*output)->commit();
    } catch (const OutputFailure& failure) {
        return ReportIoFailure(failure.name(), failure);
    }
    return SuccessStatus;
}

} // namespace

int RunChart(const ReportRequest& request, const Battery& battery)
{
    const std::optional<CaseInput> input = RequestedCase(request, battery);
    if (!input)
        return RejectedInputStatus;
    const std::string decimalMark = RegionalDecimalMark();
    const CaseReport analysed = ReportCase(request, battery, *input, decimalMark);
    ProfileChartContent chart =
        ComposeBatteryProfileChart(battery, *input, analysed.result, decimalMark);
    if (request.extended)
        AddConfidenceBars(chart, battery, input->scores);
    return DrawChart(request, chart, analysed.report.text());
}
