#pragma once

// The worksheet's introductory text: where the method comes from, what the program
// reports, and where to go next.
inline constexpr const char* WorksheetDescription =
    "The method this program applies was set out in a published paper on judging how unusual "
    "a profile of WAIS-III Index scores is.  "
    "This program is designed to aid interpretation of an individual's WAIS-III Index "
    "scores.  It estimates the percentage of the population expected to obtain a lower score "
    "than the individual on each Index.  Users should select a criterion for an abnormally low "
    "score using the radio buttons in the bottom panel- the program will then report the "
    "number of abnormally low scores exhibited by the individual and an estimate of the "
    "percentage  of the normal population expected to exhibit this number or more of "
    "abnormally low scores.  This latter estimate is based on the results from the Monte Carlo "
    "method developed in the above mentioned paper.  The program also estimates the "
    "abnormality of DIFFERENCES among the individual's Index scores.  Two options are "
    "available for the analysis of differences. Either the analysis is based on pairwise "
    "comparisons of the Indices, or each index is compared to the individual's mean Index "
    "score.  The desired option is selected using the topmost radio buttons. For each "
    "comparison, the program reports the percentage of the normal population expected to "
    "obtain larger differences (regardless of the sign of the difference) than those "
    "exhibited by the individual.  The program also reports the NUMBER of abnormal "
    "differences exhibited by the individual  (using the criterion previously selected by the "
    "user using the bottom radio buttons) and reports the percentage of the normal population "
    "expected to exhibit this number or more of abnormal differences. "
    " Companion programs apply the same approach to other batteries and to other sets of "
    "scores; look for them where this program was obtained.  This is version 1.0 of the "
    "program.";
