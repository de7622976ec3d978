#pragma once

#include "MessageBox.h"

#include <deque>
#include <vector>

// Stands in for the user at every message box while it lives: keeps each box that was
// shown and answers with the queued answers, then with OK or, for a question, No.
class BoxRecorder {
public:
    BoxRecorder()
    {
        MessageBox::SetHandler([this](const MessageBox::Shown& box) {
            m_shown.push_back(box);
            if (m_answers.empty())
                return box.kind == MessageBox::Kind::Confirmation ? MessageBox::Answer::No
                                                                  : MessageBox::Answer::Ok;
            const MessageBox::Answer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    ~BoxRecorder() { MessageBox::SetHandler({}); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    void answerNext(MessageBox::Answer answer) { m_answers.push_back(answer); }
    const std::vector<MessageBox::Shown>& shown() const { return m_shown; }

private:
    std::vector<MessageBox::Shown> m_shown;
    std::deque<MessageBox::Answer> m_answers;
};
