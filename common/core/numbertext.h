#pragma once
// The text into which a number is written for a box: a leading blank for zero
// and positive values, a minus sign for negative ones, no zero before the
// decimal point, no trailing zeros, never an exponent form
// (34.5 -> " 34.5", 24 -> " 24", 0.75 -> " .75", -1.5 -> "-1.5", 0 -> " 0").

#include <string>

namespace orbeny {

// value rounded to significantDigits (1..17) significant digits and written in
// plain decimal digits however large or small it is (1e20 -> " 100000000000000000000",
// 1e-9 -> " .000000001"). Negative zero and values that round to zero give " 0".
// An infinite or NaN value has no number text: the result is the empty text,
// which a box reads back as 0.
std::string NumberTextDigits(double value, int significantDigits);

// The form of a 32-bit float: at most 7 significant digits.
std::string NumberText(float value);

// The plain text in which the standards editors first show a value: no
// leading blank, a zero before the decimal point, at most 7 significant
// digits (24 -> "24", 0.75 -> "0.75", 0 -> "0", -0.5 -> "-0.5").
std::string PlainNumberText(float value);

} // namespace orbeny
