#pragma once

#include "report/ReportText.h"

#include <QByteArray>

class QPlainTextEdit;

// The report text held by the viewer's memo. Each appended line ends with a line break,
// so the next line, or the user's typing, starts on a line of its own.
class MemoReportText : public ReportText {
public:
    explicit MemoReportText(QPlainTextEdit& memo) : m_memo(memo) {}

    bool holdsAnyLine() const override;
    void appendLine(const std::string& line) override;

    // The whole text with every line break as CR LF, UTF-8 encoded.
    QByteArray savedBytes() const;

private:
    QPlainTextEdit& m_memo;
};
