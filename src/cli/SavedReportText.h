#pragma once

#include "ReportText.h"

#include <string>

// Report text kept as the bytes that the results viewer's Save Output writes: every line
// followed by CR LF. Holds many reports without a string per line.
class SavedReportText : public ReportText {
public:
    bool holdsAnyLine() const override { return m_holdsAnyLine; }
    void appendLine(const std::string& line) override
    {
        m_bytes += line;
        m_bytes += "\r\n";
        m_holdsAnyLine = true;
    }
    const std::string& bytes() const { return m_bytes; }
    // Room for `size` bytes, so that a long batch's reports are not copied as they grow.
    void reserve(std::size_t size) { m_bytes.reserve(size); }

private:
    std::string m_bytes;
    bool m_holdsAnyLine = false;
};
