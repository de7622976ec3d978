#include "MemoReportText.h"

#include "report/SavedReport.h"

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
    return QByteArray::fromStdString(SavedReportBytes(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
}
