#pragma once

#include <array>

// The four WAIS-III Indices, in the order every array over Indices follows.
enum IndexPosition { VC = 0, PO = 1, WM = 2, PS = 3 };
inline constexpr int IndexCount = 4;
inline constexpr int PairCount = 6;

struct IndexName {
    const char* abbreviation; // "VC"
    const char* name;         // "Verbal Comprehension"
};

// The one table of the Indices' names: the worksheet's labels, the report's lines, the
// tool's arguments, the batch file's columns and the chart's points all come from it.
inline constexpr std::array<IndexName, IndexCount> IndexNames = {{
    {"VC", "Verbal Comprehension"},
    {"PO", "Perceptual Organization"},
    {"WM", "Working Memory"},
    {"PS", "Processing Speed"},
}};

// The scores each Index's field accepts, in the order of IndexNames.
struct ScoreRange {
    int lowest;
    int highest;
};
inline constexpr std::array<ScoreRange, IndexCount> ScoreRanges = {
    {{50, 150}, {50, 150}, {50, 150}, {54, 150}}};

struct IndexPair {
    int first;
    int second;
};

// Every array over pairs follows this order; a difference is first minus second.
inline constexpr std::array<IndexPair, PairCount> IndexPairs = {
    {{VC, PO}, {VC, WM}, {VC, PS}, {PO, WM}, {PO, PS}, {WM, PS}}};
