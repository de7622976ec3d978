#include "ChartRun.h"

#include "ExitStatus.h"
#include "RequestedCase.h"
#include "ToolOutput.h"

#include "chartpainter/CaseFileDocument.h"
#include "chartpainter/ChartRendering.h"
#include "report/DecimalMark.h"
#include "report/ProgramTitle.h"
#include "report/ResultsReport.h"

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

// The report as the results viewer holds it after one Compute.
std::string ViewerText(const CaseInput& input, const AnalysisResult& result,
                       const std::string& decimalMark)
{
    PlainReportText report;
    AppendReport(report, ProgramTitle, input, result, decimalMark);
    return report.text();
}

} // namespace

int RunChart(const ReportRequest& request)
{
    const std::optional<CaseInput> input = RequestedCase(request);
    if (!input)
        return RejectedInputStatus;
    const AnalysisResult result = AnalyseCase(*input);
    const std::string decimalMark = RegionalDecimalMark();
    const ProfileChartContent chart = ComposeProfileChart(*input, result, decimalMark);

    // Fonts need a GUI application; a chart needs no screen unless the user names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(TellQtErrorsOnly);
    int argc = 1;
    char name[] = "brelvox-report";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    // The chart and the case file replace their files together, or neither does.
    try {
        std::optional<ToolOutputFile> chartFile;
        std::optional<ToolOutputFile> caseFile;
        if (request.chartPath) {
            chartFile.emplace(request.chartPath);
            chartFile->write(RenderProfileChart(chart, *ChartFormatFor(*request.chartPath)));
            chartFile->prepare();
        }
        if (request.pdfPath) {
            caseFile.emplace(request.pdfPath);
            caseFile->write(RenderCaseFileDocument(chart, ViewerText(*input, result, decimalMark)));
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
