#pragma once

#include "platform/Beep.h"
#include "dialogs/MessageBox.h"

#include <QString>

#include <deque>
#include <vector>

// Stands in for the user at every message box while it lives: keeps each box that was
// shown and answers with the queued answers, then with OK or, for a question, No. Beeps
// are heard too: log() holds, in order, "beep" for each and "Caption|text" for each box.
class BoxRecorder {
public:
    BoxRecorder()
    {
        MessageBox::SetHandler([this](const MessageBox::Shown& box) {
            m_shown.push_back(box);
            m_log.push_back(box.caption + QLatin1Char('|') + box.text);
            if (m_answers.empty())
                return box.kind == MessageBox::Kind::Confirmation ? MessageBox::Answer::No
                                                                  : MessageBox::Answer::Ok;
            const MessageBox::Answer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
        Beep::SetHandler([this] { m_log.push_back(QStringLiteral("beep")); });
    }
    ~BoxRecorder()
    {
        MessageBox::SetHandler({});
        Beep::SetHandler({});
    }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    void answerNext(MessageBox::Answer answer) { m_answers.push_back(answer); }
    const std::vector<MessageBox::Shown>& shown() const { return m_shown; }

    // What the user saw and heard so far; a test may clear it to look at what comes next.
    std::vector<QString>& log() { return m_log; }

private:
    std::vector<MessageBox::Shown> m_shown;
    std::vector<QString> m_log;
    std::deque<MessageBox::Answer> m_answers;
};
