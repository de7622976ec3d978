#pragma once

// The exact normal and chi-squared distributions, from a well-kept library's special
// functions (the complementary error function and the regularized incomplete gamma
// function), computed in double precision on every platform so that the desktop, the
// command-line tool and the page give the same digits.

// The probability that a standard normal variable lies at least |z| from 0, either side.
double TwoTailedNormalP(double z);

// The z beyond which, either side, a standard normal variable lies with probability
// `level` (0 < level < 1): 1.959964 for 0.05.
double TwoTailedNormalCriticalValue(double level);

// The probability that a chi-squared variable of `degrees` degrees of freedom exceeds x
// (x >= 0): 1 at x = 0.
double ChiSquaredUpperTail(double x, int degrees);
