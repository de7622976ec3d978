#pragma once

#include "Battery.h"
#include "ProfileAbnormality.h"
#include "ReliabilityAnalysis.h"

#include <optional>
#include <vector>

// The analyses beside the base rates, asked for by the user: confidence limits and reliable
// differences where the battery gives reliabilities, and how unusual the whole profile is,
// which needs only the matrix and so is there for every battery.
struct ExtendedResult {
    std::optional<ReliabilityResult> reliability; // none without reliabilities
    ProfileAbnormality profile;
};

// One battery's analyses, its matrix inverted once for all its cases.
class ExtendedAnalyser {
public:
    // Expects a battery that BatteryProblem accepts.
    explicit ExtendedAnalyser(const Battery& battery);

    // Expects one score per Index.
    ExtendedResult analyse(const std::vector<double>& scores) const;

private:
    double m_mean;
    double m_sd;
    std::vector<double> m_reliabilities;
    ProfileDistance m_distance;
};
