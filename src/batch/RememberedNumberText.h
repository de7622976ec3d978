#pragma once

#include <string>

// Appends AppendShortestText's text of a finite number, remembered per thread for the numbers
// written most recently: a batch's table writes the same scores, differences and percentages
// case after case.
void AppendRememberedNumberText(std::string& text, double value);
