#pragma once

#include "Beep.h"
#include "CaseAnalysis.h"
#include "MessageBox.h"
#include "ProgramTitle.h"
#include "ResultsReport.h"
#include "TemplateForm.h"
#include "TemplateResults.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>

// Failure messages show texts, not bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A worksheet and its viewer over a state file in a fresh folder. Every beep and message
// box lands in `log` ("beep", or the box's caption and text), and boxes are answered
// from `answers`, OK when it runs dry.
class WorksheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        statePath = (m_folder.path() + QStringLiteral("/wais3_index.txt")).toStdString();
        MessageBox::SetHandler([this](const MessageBox::Shown& shown) {
            log.push_back(shown.caption + QLatin1Char('|') + shown.text);
            if (answers.empty())
                return MessageBox::Answer::Ok;
            const MessageBox::Answer answer = answers.front();
            answers.pop_front();
            return answer;
        });
        Beep::SetHandler([this] { log.push_back(QStringLiteral("beep")); });
    }

    void TearDown() override
    {
        viewer.reset();
        worksheet.reset();
        MessageBox::SetHandler({});
        Beep::SetHandler({});
    }

    // Starts the worksheet as the program does.
    void open()
    {
        viewer.reset();
        worksheet.reset();
        worksheet = std::make_unique<TfrmTemplate>(statePath);
        viewer = std::make_unique<TfrmTemplateResults>(worksheet.get());
        worksheet->setResultsViewer(viewer.get());
        worksheet->show();
        worksheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(worksheet.get()));
    }

    // Runs `action` inside the program's event loop. 0 when it ended the program, 1 when
    // the program goes on.
    static int runInEventLoop(std::function<void()> action)
    {
        QTimer::singleShot(0, [action] {
            action();
            QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
        });
        return QCoreApplication::exec();
    }

    void writeStateFile(const std::string& bytes)
    {
        std::ofstream(statePath, std::ios::binary) << bytes;
    }

    std::string stateFileBytes() const
    {
        std::ifstream file(statePath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    bool stateFileExists() const { return std::ifstream(statePath).good(); }

    std::array<QLineEdit*, 4> fields() const
    {
        return {worksheet->txtInput1, worksheet->txtInput2, worksheet->txtInput3,
                worksheet->txtInput4};
    }

    std::array<QString, 4> fieldTexts() const
    {
        std::array<QString, 4> texts;
        for (std::size_t k = 0; k < texts.size(); ++k)
            texts[k] = fields()[k]->text();
        return texts;
    }

    void setScores(const std::array<QString, 4>& texts)
    {
        for (std::size_t k = 0; k < texts.size(); ++k)
            fields()[k]->setText(texts[k]);
    }

    // The reports the viewer should hold after Computes of these cases, as saved.
    static QByteArray expectedReports(const std::vector<CaseInput>& cases)
    {
        LineList lines;
        for (const CaseInput& input : cases)
            AppendReport(lines, ProgramTitle, input, AnalyseCase(input),
                         QLocale::system().decimalPoint().toStdString());
        QByteArray bytes;
        for (const std::string& line : lines.lines())
            bytes += QByteArray::fromStdString(line) + "\r\n";
        return bytes;
    }

    static CaseInput caseOf(std::array<double, 4> scores, int criterion, int basis,
                            std::vector<std::string> notes = {})
    {
        CaseInput input;
        input.scores = scores;
        input.criterion = criterion;
        input.basis = basis;
        input.notes = std::move(notes);
        return input;
    }

    std::string statePath;
    std::vector<QString> log;
    std::deque<MessageBox::Answer> answers;
    std::unique_ptr<TfrmTemplate> worksheet;
    std::unique_ptr<TfrmTemplateResults> viewer;

private:
    QTemporaryDir m_folder;
};
