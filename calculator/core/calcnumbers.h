#pragma once
// How vlcalc writes numbers into its three displays and reads them back.
// Plain C++: no Qt. Texts are single-byte (they only ever hold ASCII).

#include <string>
#include <string_view>

namespace vlcalc {

// One inch in millimetres, and the steps of the two fraction forms.
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double k128th = 0.0078125;

// x rounded to `digits` significant digits (a non-finite x is returned as it is).
double RoundSignificant(double x, int digits);

// The calculator's number text: a blank (or "-") and |x| to 15 significant
// digits, no zero before the point, no trailing zeros (5 -> " 5",
// 1/3 -> " .333333333333333", -0.25 -> "-.25"). Magnitudes of 1E+15 and more
// or below 1E-05 are written in exponent form (" 1.5E+20", "-2E-06"), which
// TextValue reads back. A non-finite x has no text: "".
std::string NumberText(double x);

// The number at the start of a text: blanks, tabs and line feeds are skipped
// wherever they stand; an optional sign, digits with at most one point and an
// exponent ("E", optional sign, digits) are read; reading stops at the first
// other character ("/" included). Nothing readable gives 0. A number too large
// for a double gives an infinite value.
double TextValue(std::string_view text);

// The FRACS text of a result: whole inches and the whole 128ths below, the
// fraction reduced (7.5 -> " 7 1/2", 0.75 -> " 3/4 ", 0.1 -> " 3/32").
// A negative value is its magnitude's text with the leading blank turned into
// "-" (-2.25 -> "-2 1/4 "); a magnitude that shows " 0" stays " 0".
std::string FormatInches128(double x);

// The FRACS text of a memory recall: the suite's 64ths form in double
// precision (0.0005 added, truncated to 64ths), signed like FormatInches128;
// the whole inches are a NumberText (1E+20 -> " 1E+20"). Empty when the value
// is not finite.
std::string MemoryRecallText(double x);

// Millimetres to inches, rounded to the nearest 128th; a remainder of exactly
// half a 128th is rounded down, so the inch display equals the fraction shown.
double MillimetresToInches128(double millimetres);

// A fractional-inch entry that cannot be read yet: a blank but no "/" ("5 3"),
// or ending in "/" ("/", "3/", "5 3/"). `trimmed` has no outer blanks.
bool IsUnfinishedFraction(std::string_view trimmed);

// The value of a trimmed fractional-inch text, read as the suite reads mixed
// numbers (MixedNumberValue) with the parts read by TextValue: "3 1/2" -> 3.5,
// "3/4" -> 0.75, "12" -> 12, "7 5/0" -> 7 (a denominator of 0 or less counts
// the fraction as 0), "1/2 3" -> 1. A leading "-" negates the whole text
// ("-2 1/4" -> -2.25).
double FractionEntryValue(std::string_view trimmed);

}  // namespace vlcalc
