#pragma once

#include "support/BoxRecorder.h"
#include "support/FileBytes.h"
#include "support/ModalWait.h"
#include "support/ViewerReports.h"
#include "viewer/TemplateResults.h"
#include "worksheet/TemplateForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

// Failure messages show texts, not bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A worksheet and its viewer over a state file in a fresh folder, wired as the program
// wires them. Every beep and message box lands in `log` ("beep", or the box's caption and
// text), and boxes are answered as queued in `boxes`, OK (or No) when it runs dry.
class WorksheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        statePath = (m_folder.path() + QStringLiteral("/wais3_index.txt")).toStdString();
    }

    void TearDown() override
    {
        viewer.reset();
        worksheet.reset();
    }

    // Starts the worksheet as the program does.
    void open()
    {
        viewer.reset();
        worksheet.reset();
        worksheet = std::make_unique<TfrmTemplate>(statePath);
        viewer = std::make_unique<TfrmTemplateResults>();
        worksheet->setResultsViewer(viewer.get());
        worksheet->show();
        worksheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(worksheet.get()));
    }

    // Runs `action` inside the program's event loop. 0 when it ended the program, 1 when
    // the program goes on.
    static int runInEventLoop(const std::function<void()>& action)
    {
        return RunInEventLoop(action, "the worksheet's handler");
    }

    void writeStateFile(const std::string& bytes) { WriteBytes(statePath, bytes); }

    // Nothing while no Compute has written the file.
    std::string stateFileBytes() const
    {
        return stateFileExists() ? ReadBytes(statePath) : std::string();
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

    std::string statePath;
    BoxRecorder boxes;
    std::vector<QString>& log = boxes.log();
    std::unique_ptr<TfrmTemplate> worksheet;
    std::unique_ptr<TfrmTemplateResults> viewer;

private:
    QTemporaryDir m_folder;
};
