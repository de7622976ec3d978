/*
 * Turns the page's plain texts and numbers into an analysis's input.
 */
#include "PageCase.h"

#include "entry/ScoreEntry.h"

CaseInput PageCase(const char* vc, const char* po, const char* wm, const char* ps, int criterion,
                   int basis)
{
    CaseInput input;
    const std::array<double, IndexCount> scores = ValidateScoreFields({vc, po, wm, ps}).scores;
    input.scores.assign(scores.begin(), scores.end());
    input.criterion = AbnormalityCriterion(criterion);
    // The cast checks nothing: the page's number must be a DeviationBasis value.
    input.basis = static_cast<DeviationBasis>(basis);
    return input;
}
