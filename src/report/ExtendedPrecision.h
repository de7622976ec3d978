#pragma once

// The report's deviations and differences are taken at extended precision: the x87 format,
// whose significand holds 64 bits. Where the compiler's long double is that format (x86),
// the subtraction has already rounded there. Where long double is wider (IEEE quadruple on
// WebAssembly, AArch64 Linux), the result is rounded to 64 bits as the x87 unit rounds, so
// that every build prints the same digits. Where long double is no wider than double,
// nothing can be recovered and the value stays as it is.
long double ExtendedPrecision(long double value);

// A deviation (a score less the case's mean) or a difference (the first Index's score less
// the second's) as every report, table and chart prints it: the subtraction taken at
// extended precision, not the analysis's double, which can lie on the other side of a
// rounding tie ("-66.97" for "-66.96").
long double PrintedDifference(double minuend, double subtrahend);

// `value` rounded to nearest, ties to even, to a significand of `bits` bits whose last
// place is never below 2^lowestPlace (as in a format's subnormal numbers).
long double RoundedToSignificand(long double value, int bits, int lowestPlace);
