/*
 * Fills a ReportLayout with the WAIS-III's names, pairs and base rates, leaving the column widths
 * at their defaults and adding no further input lines.
 */
#include "Wais3ReportLayout.h"

namespace {

// Where the method comes from, in general terms.
const std::vector<std::string> CitationLines = {
    " A published method for judging how unusual low Index scores and Index score differences",
    " are, with base rates estimated by Monte Carlo simulation from the normative",
    " intercorrelations of the four WAIS-III Indices.",
};

} // namespace

ReportLayout Wais3ReportLayout(AbnormalityCriterion criterion)
{
    ReportLayout layout;
    layout.batteryName = "WAIS-III";
    layout.citationLines = CitationLines;
    for (const IndexName& index : IndexNames) {
        layout.indexNames.push_back(index.name);
        layout.abbreviations.push_back(index.abbreviation);
    }
    layout.pairs.assign(IndexPairs.begin(), IndexPairs.end());
    // One count for each Index, in the order of IndexNames, because the report reads both by the
    // same position.
    layout.indexTrailingBlanks = {4, 3, 1, 0};
    // The first two pairs read "minus", the others "versus".
    layout.pairSaysMinus = {true, true, false, false, false, false};
    // The criterion is captured by value because the function lives on in the returned layout
    // after this call has ended.
    layout.baseRate = [criterion](BaseRateKind kind, int count) {
        return BaseRatePercent(kind, criterion, count);
    };
    return layout;
}
