#pragma once

#include "analysis/Battery.h"

#include <string>

// Where a battery's first problem lies, for a form that puts the cursor there: the
// battery's name or source, a part of an Index, or a cell of the correlations (`index` its
// row, `column` its column); nowhere in particular for the battery as a whole or its
// matrix as such.
struct BatteryProblemPlace {
    enum class Part {
        Whole,
        BatteryName,
        Source,
        IndexName,
        Abbreviation,
        Lowest,
        Highest,
        Reliability,
        Correlation
    };
    Part part = Part::Whole;
    int index = 0;
    int column = 0;
};

// Whether the battery can be analysed: "" when it can, else one message naming the first
// problem found (the Index, the row and column of the cell) in words a clinician can act on,
// and, when asked, where it lies.
std::string BatteryProblem(const Battery& battery, BatteryProblemPlace* place = nullptr);
