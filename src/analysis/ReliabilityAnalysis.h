#pragma once

#include <vector>

// What the tests' measurement error allows a case's scores to say: a band for each Index
// score, and whether each difference is larger than error alone would make it. Needs the
// reliability of each Index score; every formula is in docs/reliability.md.

// The levels, two-tailed, at which the critical values are given; a result is reliable
// when its probability under measurement error alone is below the stricter one.
inline constexpr double LenientLevel = 0.15;
inline constexpr double StrictLevel = 0.05;

// A band around the estimated true score, T = M + r (x - M), of half-width z SE with
// SE = SD sqrt(r (1 - r)), the standard error of that estimate.
struct ConfidenceLimits {
    double trueScore = 0.0;
    double standardError = 0.0;
    double low90 = 0.0;
    double high90 = 0.0;
    double low95 = 0.0;
    double high95 = 0.0;
};

// A difference in score units set against the spread that measurement error alone gives it.
struct ReliableDifference {
    double value = 0.0;
    double standardError = 0.0;
    double lenientCritical = 0.0; // the size at which it is reliable at LenientLevel
    double strictCritical = 0.0;  // the size at which it is reliable at StrictLevel
    double p = 1.0;               // two-tailed, of a difference at least this large
    bool reliable = false;        // p < StrictLevel
};

// A deviation from the case's mean; with k comparisons made at once, its p is also given
// multiplied by k (at most 1), and it is reliable when that corrected p is below StrictLevel.
struct ReliableDeviation : ReliableDifference {
    double correctedP = 1.0;
};

struct ReliabilityResult {
    std::vector<ConfidenceLimits> limits;        // one per Index
    std::vector<ReliableDifference> differences; // one per pair (i, j), i < j, in that order
    std::vector<ReliableDeviation> deviations;   // one per Index, from the mean of the scores
    double caseMean = 0.0;                       // that mean, summed as the case analysis sums it
};

// Expects at least two scores, on the scale of `mean` and `sd`, and one reliability per
// score, each strictly between 0 and 1.
ReliabilityResult AnalyseReliability(double mean, double sd, const std::vector<double>& scores,
                                     const std::vector<double>& reliabilities);
