#pragma once

#include "analysis/CaseAnalysis.h"

// The WAIS-III case of the page's four score texts, which must have passed the check, with
// the criterion and basis as the page numbers them; without notes.
CaseInput PageCase(const char* vc, const char* po, const char* wm, const char* ps, int criterion,
                   int basis);
