#pragma once

#include <string>
#include <utility>
#include <vector>

// The text a report is appended to: the results viewer's text in the desktop program,
// plain text or a list of lines elsewhere. Lines are UTF-8 and carry no line end.
class ReportText {
public:
    virtual ~ReportText() = default;
    virtual bool holdsAnyLine() const = 0;
    virtual void appendLine(const std::string& line) = 0;
};

// The lines one by one, for tests and tools that look at single lines.
class LineList : public ReportText {
public:
    bool holdsAnyLine() const override { return !m_lines.empty(); }
    void appendLine(const std::string& line) override { m_lines.push_back(line); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

// The text as the viewer holds it: every line followed by a line feed. Text taken out
// still counts as held, so that the next report is set off from the earlier ones as it
// would be in the viewer, though they were written away in between. A text that
// continues earlier reports held elsewhere starts as holding lines.
class PlainReportText : public ReportText {
public:
    explicit PlainReportText(bool followsEarlierText = false) : m_heldAnyLine(followsEarlierText)
    {
    }
    bool holdsAnyLine() const override { return m_heldAnyLine; }
    void appendLine(const std::string& line) override
    {
        m_text += line;
        m_text += '\n';
        m_heldAnyLine = true;
    }
    const std::string& text() const { return m_text; }
    std::string takeText() { return std::exchange(m_text, std::string()); }

private:
    std::string m_text;
    bool m_heldAnyLine;
};
