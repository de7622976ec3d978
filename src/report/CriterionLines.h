#pragma once

#include <string>

// The sentences that define abnormality under one criterion (0..6).
struct CriterionLines {
    std::string lowLine;
    std::string populationLine;
};

CriterionLines CriterionLinesFor(int criterion);
