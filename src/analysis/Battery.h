#pragma once

#include "Indices.h"

#include <optional>
#include <string>
#include <vector>

// One Index of a battery, with the range of scores the worksheet accepts for it.
struct BatteryIndex {
    std::string name;         // "Verbal Comprehension"
    std::string abbreviation; // "VC"
    double lowest = 50;
    double highest = 150;
    // The manual's reliability coefficient of the Index score, for the whole sample; a
    // battery gives one for every Index or for none.
    std::optional<double> reliability = std::nullopt;
};

// A test battery of k Index scores and the population's intercorrelations of them: all the
// analysis needs to judge a case, whatever battery a clinic uses.
struct Battery {
    std::string name;
    std::string source; // where the correlations come from; may be empty
    double mean = 100;
    double sd = 15;
    std::vector<BatteryIndex> indices;
    // The lower triangle row by row, without the diagonal: row r - 1 (r = 1..k-1) holds r
    // cells, cell c being the correlation of Index r with Index c.
    std::vector<std::vector<double>> correlations;

    int indexCount() const;
    int pairCount() const;
    // Either order; 1 on the diagonal. Expects a battery whose triangle has every cell.
    double correlation(int i, int j) const;
    // The whole matrix, k x k row by row, with 1 on the diagonal.
    std::vector<double> correlationMatrix() const;
    // Whether every Index gives its reliability (a checked battery gives all or none).
    bool hasReliabilities() const;
    // One per Index, in order; empty when the battery gives none.
    std::vector<double> reliabilities() const;
};

inline constexpr int MinBatteryIndices = 2;
inline constexpr int MaxBatteryIndices = 8;

// The built-in WAIS-III: the Indices' names of IndexNames, the matrix implied by the
// difference variances (r = 1 - variance / 2), Processing Speed from 54. Its norms are the
// fixed constants of Wais3Norms, never derived from that matrix.
const Battery& Wais3Battery();

// Whether the battery is the built-in WAIS-III in everything that changes a result: name,
// Indices, ranges, mean, SD and matrix. Its source and its reliabilities do not count: they
// change no result of the case analysis, only add the analyses that need them. Such a battery
// takes the fixed norms and the WAIS-III's own report, so that its output stays exactly as it
// always was.
bool IsWais3(const Battery& battery);

// Whether the battery is the built-in WAIS-III with nothing of its own to keep: a WAIS-III
// (IsWais3) without reliabilities. A WAIS-III that gives them is kept as it is, so that the
// analyses that need them have them.
bool IsBuiltInWais3(const Battery& battery);

// Every pair (i, j), i < j, in lexicographic order; for four Indices the order of IndexPairs.
std::vector<IndexPair> BatteryPairs(int indexCount);

// An Index as the worksheet's labels and the report name it: its name and " Index"
// ("Verbal Comprehension Index"), or its name alone where a clinician typed it with the
// word already at its end, in any case ("Verbal Comprehension Index", "General Ability
// index").
std::string IndexTitle(const std::string& name);
