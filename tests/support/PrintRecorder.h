#pragma once

#include "printing/Printer.h"

#include <optional>
#include <string>
#include <vector>

// Stands in for the default printer while it lives: keeps every job the program hands it,
// or, once told to fail, refuses it as a broken printer would.
class PrintRecorder {
public:
    PrintRecorder()
    {
        Printer::SetHandler([this](const Printer::Job& job) {
            if (m_failure)
                throw PrintError(*m_failure);
            m_jobs.push_back(job);
        });
    }
    ~PrintRecorder() { Printer::SetHandler({}); }
    PrintRecorder(const PrintRecorder&) = delete;
    PrintRecorder& operator=(const PrintRecorder&) = delete;

    void failWith(const std::string& message) { m_failure = message; }
    const std::vector<Printer::Job>& jobs() const { return m_jobs; }

private:
    std::vector<Printer::Job> m_jobs;
    std::optional<std::string> m_failure;
};
