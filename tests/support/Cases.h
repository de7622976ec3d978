#pragma once

#include "analysis/CaseAnalysis.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// A case as the worksheet would hand it to the analysis.
inline CaseInput CaseOf(std::array<double, IndexCount> scores, int criterion, DeviationBasis basis,
                        std::vector<std::string> notes = {})
{
    CaseInput input;
    input.scores.assign(scores.begin(), scores.end());
    input.criterion = AbnormalityCriterion(criterion);
    input.basis = basis;
    input.notes = std::move(notes);
    return input;
}
