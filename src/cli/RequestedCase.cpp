#include "RequestedCase.h"

#include "entry/ScoreEntry.h"

#include <algorithm>
#include <iostream>

std::optional<CaseInput> RequestedCase(const ReportRequest& request)
{
    const ScoreValidation validation = ValidateScoreFields(request.scoreTexts);
    if (!validation.passed()) {
        // The warning box breaks its lines at carriage returns; a terminal wants line feeds.
        std::string message = validation.message;
        std::replace(message.begin(), message.end(), '\r', '\n');
        std::cerr << message << '\n';
        return std::nullopt;
    }
    CaseInput input;
    input.scores = validation.scores;
    input.criterion = request.criterion;
    input.basis = request.basis;
    return input;
}
