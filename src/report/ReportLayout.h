#pragma once

#include "analysis/BaseRates.h"
#include "analysis/Indices.h"

#include <functional>
#include <string>
#include <vector>

// What a report names and where its columns fall: the WAIS-III's, or a battery's. The
// report's layout is the same for both.
struct ReportLayout {
    std::string batteryName;                // "WAIS-III"
    std::vector<std::string> citationLines; // under the banner's heading
    std::vector<std::string> indexNames;
    std::vector<std::string> abbreviations;
    std::vector<IndexPair> pairs;
    // Blanks that end each Index line (the WAIS-III's lines have their own).
    std::vector<int> indexTrailingBlanks;
    // Whether a pair's line reads "minus" rather than "versus".
    std::vector<bool> pairSaysMinus;
    int indexColumn = 29;                // "Perceptual Organization Index" and its score
    int pairColumn = 34;                 // "PO versus PS" and its difference
    int abbreviationWidth = 2;           // "VC" before " minus mean"
    std::vector<std::string> inputLines; // further inputs, after the criterion's three
    std::function<long double(BaseRateKind kind, int count)> baseRate; // under the criterion
};
