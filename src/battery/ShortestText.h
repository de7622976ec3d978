#pragma once

#include <string>

// The shortest decimal text that reads back to the same double, with a point whatever the
// locale: how a battery's own numbers are shown and written.
std::string ShortestText(double value);

// The same text appended to `text`, without a string of its own: for tables of many numbers.
void AppendShortestText(std::string& text, double value);
