/*
 * Builds both sentences around one percentage, so that they always state the same limit.
 */
#include "CriterionLines.h"

#include <array>

namespace {

constexpr std::array<const char*, 7> CriterionPercentTexts = {"25%", "15.87%", "15%", "10%",
                                                              "5%",  "2%",     "1%"};

} // namespace

CriterionLines CriterionLinesFor(int criterion)
{
    // The criterion indexes the table directly and must lie in 0..6.
    const std::string percent = CriterionPercentTexts[criterion];
    return {" An abnormally LOW score has been defined as a score exhibited by less than " +
                percent + " of the population.",
            " " + percent + " of the population, regardless of sign."};
}
