#pragma once

#include "report/ReportText.h"

#include <QByteArray>
#include <QString>

class QPlainTextEdit;

// The report text held by the viewer's memo. Each appended line ends with a line break,
// so the next line, or the user's typing, starts on a line of its own. Appended lines
// reach the memo together, in one edit, when showAppendedLines() is called.
class MemoReportText : public ReportText {
public:
    explicit MemoReportText(QPlainTextEdit& memo) : m_memo(memo) {}

    bool holdsAnyLine() const override;
    void appendLine(const std::string& line) override;

    // Puts the lines appended since the last call at the end of the memo, and scrolls the
    // memo so that the first of them is its top line in view. The caret waits at the start
    // of the first of them that reads `titleLine`, the new report's title, or else at the
    // first.
    void showAppendedLines(const std::string& titleLine);

    // The whole text with every line break as CR LF, UTF-8 encoded.
    QByteArray savedBytes() const;

private:
    QPlainTextEdit& m_memo;
    QString m_appended;
};
