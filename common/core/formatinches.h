#pragma once
// Inch-fraction text of a length, as every cut list shows it: the whole inches
// and the 64ths below them reduced to the coarsest of /2 /4 /8 /16 /32 /64
// (23.5 -> " 23 1/2 ", 12 -> " 12", 0.75 -> " 3/4 ", 0 -> " 0", -0.25 -> "-1 3/4 ").

#include <string>

namespace orbeny {

// Single: the sum value + 0.0005 is rounded to a 32-bit float before the whole
// inches are taken (vlwin325). Double: the sum stays a double (Tallycut, vevora,
// vlcalc). Pass a 32-bit length widened to double as it is.
enum class InchPrecision { Single, Double };

// Adds the 0.0005 itself; callers pass the bare length. The fraction is the
// whole 64ths at or below the sum, truncated. A fraction text ends in one blank,
// a whole-number text never does.
// Any finite length is written in plain digits however large. An infinite or
// NaN length (also a Single sum beyond the float range) has no inch text: the
// result is the empty text, which a list shows as a blank cell.
std::string FormatInches(double value, InchPrecision precision);

// Tallycut and vevora write only values above 0, quantities too: the inch text
// (double precision) of such a value, else the empty text (a blank cell).
std::string FormatPositiveInches(double value);

// Beyond this an inch text has no whole-inch part that a list can show; far
// beyond any cabinet, reached only through damaged files.
inline constexpr double kLargestListable = 1e18;

// A size (or count) that a list can show once stored as a 32-bit float:
// finite and nearer 0 than kLargestListable. Every program refuses to list
// one that is not.
bool Listable(double value);

} // namespace orbeny
