#pragma once
// Sizes as a cabinet shop writes them: a fraction ("3/4") or a mixed number
// ("2 1/4", "35-1/2"), read to the value they stand for. Every box that takes
// a number and vlcalc's fractional-inch entry read them here. Texts are
// single-byte; only ' ' counts as a blank.

#include <optional>
#include <string_view>

namespace orbeny {

// Reads one part of a fraction text (the whole number, the numerator or the
// denominator) to its number.
using NumberReader = double (*)(std::string_view);

// The value of a text, read part by part as a mixed number:
// - each leading "-" negates the rest, the blanks after it skipped;
// - a rest without "/" is read whole by `read`;
// - otherwise the whole number stands before the first blank, or before a
//   "-" that follows a digit ("35-1/2"); without either there is no whole
//   number and the rest is the fraction;
// - the numerator is what the fraction holds before its first "/", the
//   denominator what follows that "/": value = whole + numerator /
//   denominator, each part read by `read` (an empty part reads as `read` has
//   it). A denominator that reads 0 or less, or a fraction without "/",
//   counts the fraction as 0 ("7 5/0" -> 7, "1/2 3" -> read("1/2")).
// A run of a million minus signs costs no stack and no copies.
double MixedNumberValue(std::string_view text, NumberReader read);

// The value of text when all of it, outer blanks aside, is one fraction or
// mixed number: an optional "-" directly before the digits; optionally a
// whole number of digits followed by one or more blanks or by one "-"; then
// digits, "/" and digits that are not all zeros. "3/4", "2 1/4", "2  1/4",
// "35-1/2", "-2 1/4", " 2 1/4 " and "0 3/4" are; "1/0", "1/", "/4",
// "1/2/3", "2 1/4x", "2.5 1/4", "- 2 1/4", "2 - 1/4", "+1/2" are not.
// The value is always finite and never a negative zero: a sum beyond the
// range of a double is the largest double of its sign.
std::optional<double> FractionValue(std::string_view text);

// What a box that takes a number reads from its typed text: a fraction or
// mixed number (FractionValue), else the leading number of the characters
// "0123456789.-" that it keeps ("34.5in" -> 34.5, "1.2.3" -> 1.2,
// "2 1/4x" -> 214). Always finite, never a negative zero.
double TypedNumber(std::string_view typed);

}  // namespace orbeny
