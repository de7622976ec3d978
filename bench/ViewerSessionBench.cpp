// A long session in the results viewer: its report text after 1, 100 and 1,000 Computes,
// the time to append one report more and the time to save the whole text. Appending must
// cost the same however long the session has grown, and saving the same per report.
//
// Each timed append lands on a session of exactly that many reports, grown report by report
// as Compute grows it, in a viewer that is shown: the time runs from Compute's hand-over to
// the viewer (showReport) until the events it leaves behind (layout, repaint) are handled,
// which is when the user sees the new report. Side by side, the same report's lines go into a bare
// QPlainTextEdit of the memo's size and font, holding as many reports, in one cursor edit,
// scrolled to show them from their first line as the viewer shows a new report, and timed
// with the events that follow in the same way: what putting those lines on the screen
// costs at the least. Then the whole text, the timed report included, is saved. Figures
// are the median CPU time of the repetitions.

#include "BenchCases.h"

#include "files/TextFile.h"
#include "report/NumberFormat.h"
#include "report/ProgramTitle.h"
#include "report/ResultsReport.h"
#include "viewer/TemplateResults.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Repetitions = 5;
// The first save at a new size also pays for fresh memory from the system, whose cost
// varies more than the save itself.
constexpr int SavesPerSize = 3;
constexpr double AppendRatioTarget = 1.5;
constexpr double BareRatioTarget = 1.5;

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Fixed(double value, int precision)
{
    return FormatFixed(value, 0, precision, ".");
}

// The analyses are done beforehand: only the report's way into the viewer is timed. The
// bare memo receives the same report's lines, as one text.
struct Request {
    CaseInput input;
    AnalysisResult result;
    QString lines;
};

std::vector<Request> MakeRequests()
{
    std::vector<Request> requests;
    for (const CaseInput& input : BenchCases()) {
        const AnalysisResult result = AnalyseCase(Wais3Battery(), Wais3Norms(), input);
        PlainReportText text;
        AppendReport(text, ProgramTitle, input, result, ".");
        requests.push_back({input, result, QString::fromStdString(text.text())});
    }
    return requests;
}

class Session {
public:
    explicit Session(const std::vector<Request>& requests) : m_requests(requests)
    {
        m_viewer.show();
        QApplication::processEvents();
    }

    void compute()
    {
        const Request& request = m_requests[m_computes++ % m_requests.size()];
        m_viewer.showReport(Wais3Battery(), Wais3Norms(), request.input, request.result);
        QApplication::processEvents();
    }

    int lineCount() const { return m_viewer.memoResults->document()->blockCount() - 1; }
    TfrmTemplateResults& viewer() { return m_viewer; }

private:
    const std::vector<Request>& m_requests;
    TfrmTemplateResults m_viewer;
    std::size_t m_computes = 0;
};

// The yardstick: a shown QPlainTextEdit of the memo's size and font, nothing else.
class BareSession {
public:
    BareSession(const std::vector<Request>& requests, const QFont& font) : m_requests(requests)
    {
        m_memo.setFixedSize(749, 452);
        m_memo.setFont(font);
        m_memo.show();
        QApplication::processEvents();
    }

    void append()
    {
        const Request& request = m_requests[m_appends++ % m_requests.size()];
        QTextCursor end(m_memo.document());
        end.movePosition(QTextCursor::End);
        const int firstBlock = end.blockNumber();
        end.insertText(request.lines);
        m_memo.verticalScrollBar()->setValue(
            m_memo.document()->findBlockByNumber(firstBlock).firstLineNumber());
        QApplication::processEvents();
    }

private:
    const std::vector<Request>& m_requests;
    QPlainTextEdit m_memo;
    std::size_t m_appends = 0;
};

struct Figures {
    int reports = 0;
    int lines = 0;
    std::vector<double> appendSeconds;
    std::vector<double> bareSeconds;
    std::vector<double> saveSeconds;
};

// A bare memo grown to each size in turn, and then appended to once at each.
void MeasureOneBareSession(const std::vector<Request>& requests, const QFont& font,
                           std::vector<Figures>& sizes)
{
    BareSession session(requests, font);
    int reports = 0;
    for (Figures& size : sizes) {
        for (; reports < size.reports; ++reports)
            session.append();
        const double start = CpuSeconds();
        session.append();
        size.bareSeconds.push_back(CpuSeconds() - start);
        ++reports;
    }
}

// One session grown to each size in turn, saved and then appended to once at each.
void MeasureOneSession(const std::vector<Request>& requests, std::vector<Figures>& sizes,
                       const std::string& savePath)
{
    Session session(requests);
    int reports = 0;
    for (Figures& size : sizes) {
        for (; reports < size.reports; ++reports)
            session.compute();
        size.lines = session.lineCount();

        // Before the saves, which would leave the caches to the append in a state the
        // bare memo does not meet.
        const double appendStart = CpuSeconds();
        session.compute();
        size.appendSeconds.push_back(CpuSeconds() - appendStart);
        ++reports;

        for (int save = 0; save < SavesPerSize; ++save) {
            const double start = CpuSeconds();
            const QByteArray bytes = session.viewer().savedBytes();
            ReplaceFileAtomically(savePath, std::string_view(bytes.constData(), bytes.size()));
            size.saveSeconds.push_back(CpuSeconds() - start);
        }
    }
}

// The offscreen platform cannot raise a window and says so at every show of the viewer.
void QuietRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("does not support raise()")))
        return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietRaiseWarning);
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const std::string savePath = QFile::encodeName(folder.filePath("results.txt")).toStdString();
    const std::vector<Request> requests = MakeRequests();

    std::vector<Figures> sizes(3);
    sizes[0].reports = 1;
    sizes[1].reports = 100;
    sizes[2].reports = 1000;
    const QFont memoFont = TfrmTemplateResults().memoResults->font();
    for (int repetition = 0; repetition < Repetitions; ++repetition) {
        MeasureOneSession(requests, sizes, savePath);
        MeasureOneBareSession(requests, memoFont, sizes);
    }

    const double first = Median(sizes.front().appendSeconds);
    std::cout << "Viewer session (CPU time, median of " << Repetitions
              << " sessions, offscreen platform)\n";
    for (const Figures& size : sizes) {
        const double append = Median(size.appendSeconds);
        const double bare = Median(size.bareSeconds);
        const double save = Median(size.saveSeconds);
        const double ratio = append / first;
        std::cout << "  " << size.reports << (size.reports == 1 ? " report" : " reports") << " ("
                  << size.lines << " lines): append one report " << Fixed(append * 1e6, 0)
                  << " us, ratio to the first " << Fixed(ratio, 2);
        if (&size == &sizes.back())
            std::cout << " (target at most " << Fixed(AppendRatioTarget, 1) << ": "
                      << (ratio <= AppendRatioTarget ? "met" : "MISSED") << ")";
        std::cout << "; bare QPlainTextEdit " << Fixed(bare * 1e6, 0) << " us, ratio "
                  << Fixed(append / bare, 2) << " (target at most " << Fixed(BareRatioTarget, 1)
                  << ": " << (append / bare <= BareRatioTarget ? "met" : "MISSED") << ")";
        std::cout << "; save then (" << size.reports + 1 << " reports) " << Fixed(save * 1e3, 2)
                  << " ms, " << Fixed(save / (size.reports + 1) * 1e6, 1) << " us per report\n";
    }
    return 0;
}
