#pragma once

#include "dialogs/SaveFileDialog.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

// Stands in for the user at the save dialog while it lives: keeps the name the dialog
// proposed each time it was shown, and answers with the queued choices, then by cancelling.
class SaveDialogAnswers {
public:
    SaveDialogAnswers()
    {
        SaveFileDialog::SetHandler([this](const QString& proposed) {
            m_proposals.push_back(proposed);
            std::optional<QString> choice;
            if (!m_choices.empty()) {
                choice = m_choices.front();
                m_choices.pop_front();
            }
            return choice;
        });
    }
    ~SaveDialogAnswers() { SaveFileDialog::SetHandler({}); }
    SaveDialogAnswers(const SaveDialogAnswers&) = delete;
    SaveDialogAnswers& operator=(const SaveDialogAnswers&) = delete;

    // A path to choose, or nothing to cancel.
    void answerNext(const std::optional<QString>& choice) { m_choices.push_back(choice); }

    // A test may clear it to look at what comes next.
    std::vector<QString>& proposals() { return m_proposals; }

private:
    std::vector<QString> m_proposals;
    std::deque<std::optional<QString>> m_choices;
};
