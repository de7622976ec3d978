#pragma once

#include "ReportLayout.h"

#include "analysis/AbnormalityCriterion.h"

// The built-in WAIS-III's names, columns and base rates, as its report has always had them.
ReportLayout Wais3ReportLayout(AbnormalityCriterion criterion);
