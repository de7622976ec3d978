/*
 * Builds the worksheet's introduction in two forms, one for the built-in WAIS-III and one for
 * another battery, from passages of their own and two they share. Both run in the same order:
 * origin, aim, low scores, base rates, differences, closing. Nothing is put between the passages,
 * so the blanks that part them belong to the passages themselves. Each text is joined at its first
 * request and kept from then on.
 */
#include "WorksheetDescription.h"

#include <initializer_list>

namespace {

constexpr const char* Wais3Origin =
    "The method this program applies was set out in a published paper on judging how unusual "
    "a profile of WAIS-III Index scores is.  ";
// This %1 and the one in BatteryAim both stand for the battery's name.
constexpr const char* BatteryOrigin =
    "The method this program applies was set out in a published paper on judging how unusual "
    "a profile of WAIS-III Index scores is; here it is applied to the Index scores of %1, "
    "with the score ranges and the correlations among its Indices that its battery file "
    "gives.  ";

constexpr const char* Wais3Aim =
    "This program is designed to aid interpretation of an individual's WAIS-III Index "
    "scores.  ";
constexpr const char* BatteryAim =
    "This program is designed to aid interpretation of an individual's %1 Index scores.  ";

// What the program reports of the scores, the same for every battery.
constexpr const char* LowScores =
    "It estimates the percentage of the population expected to obtain a lower score "
    "than the individual on each Index.  Users should select a criterion for an abnormally low "
    "score using the radio buttons in the bottom panel- the program will then report the "
    "number of abnormally low scores exhibited by the individual and an estimate of the "
    "percentage  of the normal population expected to exhibit this number or more of "
    "abnormally low scores.  ";
// Starts with two blanks because the base-rate passages before it end at their full stop.
constexpr const char* Differences =
    "  The program also estimates the "
    "abnormality of DIFFERENCES among the individual's Index scores.  Two options are "
    "available for the analysis of differences. Either the analysis is based on pairwise "
    "comparisons of the Indices, or each index is compared to the individual's mean Index "
    "score.  The desired option is selected using the topmost radio buttons. For each "
    "comparison, the program reports the percentage of the normal population expected to "
    "obtain larger differences (regardless of the sign of the difference) than those "
    "exhibited by the individual.  The program also reports the NUMBER of abnormal "
    "differences exhibited by the individual  (using the criterion previously selected by the "
    "user using the bottom radio buttons) and reports the percentage of the normal population "
    "expected to exhibit this number or more of abnormal differences. ";

// "This latter estimate" points back to the end of LowScores, the percentage expected to show this
// number or more of low scores, so this passage has to follow it directly.
constexpr const char* Wais3BaseRates =
    "This latter estimate is based on the results from the Monte Carlo "
    "method developed in the above mentioned paper.";
constexpr const char* BatteryBaseRates =
    "This latter estimate comes from a Monte Carlo simulation of the battery's correlations, "
    "by the method developed in the above mentioned paper.";

// Its leading blank adds to the one that ends Differences, so two part the sentences.
constexpr const char* Wais3Closing =
    " Companion programs apply the same approach to other batteries and to other sets of "
    "scores; look for them where this program was obtained.  This is version 1.0 of the "
    "program.";
constexpr const char* BatteryClosing = " This is version 1.0 of the program.";

std::string Joined(std::initializer_list<const char*> parts)
{
    std::string text;
    for (const char* part : parts)
        text += part;
    return text;
}

} // namespace

const std::string& WorksheetDescription()
{
    // Static because callers get a reference, which a plain local would leave dangling.
    static const std::string text =
        Joined({Wais3Origin, Wais3Aim, LowScores, Wais3BaseRates, Differences, Wais3Closing});
    return text;
}

const std::string& BatteryWorksheetDescriptionPattern()
{
    // Still a pattern: it has to pass through FillPattern with the battery's name before it is
    // shown. A %1 written into a shared passage would be filled here but shown as it stands in the
    // WAIS-III text.
    static const std::string text = Joined(
        {BatteryOrigin, BatteryAim, LowScores, BatteryBaseRates, Differences, BatteryClosing});
    return text;
}
