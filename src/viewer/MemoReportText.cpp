#include "MemoReportText.h"

#include "report/SavedReport.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

bool MemoReportText::holdsAnyLine() const
{
    return !m_appended.isEmpty() || !m_memo.document()->isEmpty();
}

void MemoReportText::appendLine(const std::string& line)
{
    m_appended += QString::fromStdString(line);
    m_appended += QLatin1Char('\n');
}

void MemoReportText::showAppendedLines(const std::string& titleLine)
{
    if (m_appended.isEmpty())
        return;
    QTextDocument& document = *m_memo.document();
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    int firstBlock = end.blockNumber();
    // Text the user typed last may lack its line break; the new lines must not join it.
    if (document.lastBlock().length() > 1) {
        m_appended.prepend(QLatin1Char('\n'));
        ++firstBlock;
    }
    end.insertText(m_appended);
    m_appended.clear();
    // The view opens at the new report's first line, so that no earlier report can be
    // mistaken for it and none of it has to be looked for. The caret waits at its title,
    // below the separator block and the empty line, so that a screen reader entering the
    // memo reads the new report from its title.
    const QTextBlock first = document.findBlockByNumber(firstBlock);
    const QString title = QString::fromStdString(titleLine);
    QTextBlock caretLine = first;
    while (caretLine.isValid() && caretLine.text() != title)
        caretLine = caretLine.next();
    m_memo.setTextCursor(QTextCursor(caretLine.isValid() ? caretLine : first));
    m_memo.verticalScrollBar()->setValue(first.firstLineNumber());
}

QByteArray MemoReportText::savedBytes() const
{
    const QByteArray text = m_memo.toPlainText().toUtf8();
    return QByteArray::fromStdString(SavedReportBytes(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
}
