#pragma once

#include <string>
#include <vector>

// The text a report is appended to: the results viewer's text in the desktop program,
// a plain list of lines elsewhere. Lines are UTF-8 and carry no line end.
class ReportText {
public:
    virtual ~ReportText() = default;
    virtual bool holdsAnyLine() const = 0;
    virtual void appendLine(const std::string& line) = 0;
};

class LineList : public ReportText {
public:
    bool holdsAnyLine() const override { return !m_lines.empty(); }
    void appendLine(const std::string& line) override { m_lines.push_back(line); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};
