#include "MemoReportText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

bool MemoReportText::holdsAnyLine() const
{
    return !m_memo.document()->isEmpty();
}

void MemoReportText::appendLine(const std::string& line)
{
    QTextDocument& document = *m_memo.document();
    QString piece;
    piece.reserve(static_cast<qsizetype>(line.size()) + 2);
    // Text the user typed last may lack its line break; the new line must not join it.
    if (document.lastBlock().length() > 1)
        piece += QLatin1Char('\n');
    piece += QString::fromStdString(line);
    piece += QLatin1Char('\n');
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    end.insertText(piece);
    // Like typing, the caret follows the new text, so that the newest report is the one in
    // view and no earlier report can be mistaken for it.
    m_memo.setTextCursor(end);
}

QByteArray MemoReportText::savedBytes() const
{
    const QByteArray text = m_memo.toPlainText().toUtf8();
    // QString::replace moves the rest of the text again for every thousand line breaks,
    // which made a long session's save grow with the square of its length; copying the
    // lines one by one keeps it linear.
    QByteArray bytes;
    bytes.reserve(text.size() + text.count('\n'));
    qsizetype lineStart = 0;
    for (qsizetype lineEnd; (lineEnd = text.indexOf('\n', lineStart)) >= 0;
         lineStart = lineEnd + 1) {
        bytes.append(text.constData() + lineStart, lineEnd - lineStart);
        bytes.append("\r\n", 2);
    }
    bytes.append(text.constData() + lineStart, text.size() - lineStart);
    return bytes;
}
