#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// printf-like formatting of report numbers, independent of the C library's locale.
//
// A value is first written to 18 significant decimal digits and then rounded half away
// from zero at the last printed digit, so that 94.5 prints as 95 and 0.125 as 0.13.
// A value that rounds to zero carries no minus sign. The decimal mark is the caller's.

// Fixed notation with `precision` decimals, right-aligned in at least `width` characters.
std::string FormatFixed(long double value, int width, int precision, std::string_view decimalMark);

// An integer right-aligned in at least `width` characters.
std::string FormatInteger(long long value, int width);

// Expands the patterns %Wd, %W.Pf and %% of `pattern`, taking one argument from `args`
// for each %d and %f in turn. A %d argument is taken as a whole number.
std::string FormatPattern(std::string_view pattern, std::initializer_list<long double> args,
                          std::string_view decimalMark);
