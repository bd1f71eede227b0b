#pragma once
// Sizes as a cabinet shop writes them: a fraction ("3/4") or a mixed number
// ("34 1/2", "35-1/2"), with or without an inch mark ("34 1/2\"", "2 1/4in"),
// feet and inches ("2' 6 1/2\""), read to the value they stand for. Every box
// that takes a number and vlcalc's fractional-inch entry read them here.
// Texts are windows-1252 bytes (TypedNumberBytes turns a box's text into
// them); only ' ' counts as a blank.
//
// A foot mark is "'" on its own (two of them, "''", are the inch mark), the
// right quote U+2019 (byte 0x92) as phones type it, the prime U+2032 (which
// TypedNumberBytes writes as 0x92), "foot", "feet" and "ft" in any case, the
// last with the "." that follows it ("2 ft.6" and "2 ft. 6" are both 30; half
// an inch after it is "2 ft. .5" or "2 ft 0.5"). An inch mark is "\"", "''", the right double quote
// U+201D (byte 0x94) as phones type it, the double prime U+2033 (which
// TypedNumberBytes writes as 0x94), "inches", "inch", "in" and "in." in any
// case.

#include <optional>
#include <string>
#include <string_view>

namespace orbeny {

// The prime U+2032 and the double prime U+2033, the foot and the inch mark
// that windows-1252 has no byte for.
inline constexpr bool IsPrimeMark(char32_t c) { return c == U'\u2032' || c == U'\u2033'; }

// A box's text (UTF-8) as the readers below take it: windows-1252, the
// prime written as U+2019 and the double prime as U+201D, the marks that
// have a byte there.
std::string TypedNumberBytes(std::string_view utf8);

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
// mixed number:
// - an optional "-" or "+" directly before the digits;
// - optionally a whole number of digits followed by one or more blanks or by
//   one "-";
// - digits, "/" and digits that are not all zeros, with any blanks on either
//   side of the "/";
// - optionally an inch mark (see above), with or without blanks before it.
// "3/4", "2 1/4", "35-1/2", "-2 1/4", "+1/2", "3 /4", "1 / 2", "34 1/2\"",
// "2 1/4in", "2 1/4 IN.", "34 1/2''", "34 1/2\x94", "7/8 inch" are; "1/0",
// "1/", "/4", "1/2/3", "2 1/4x", "2.5 1/4", "- 2 1/4", "2 - 1/4", "34 1/2'"
// (a foot mark) are not.
// The value is always finite and never a negative zero: a sum beyond the
// range of a double is the largest double of its sign.
std::optional<double> FractionValue(std::string_view text);

// How a size box reads a text that holds no size as a shop writes it
// ("48x96", "1,5", "7 doors"): by the digits, point and minus it keeps, as
// the boxes always have, or not at all.
enum class SizeReading { LeadingNumber, OneSize };

// What a box that takes a size reads from its typed text:
// - a text with a digit anywhere after an inch mark that ends a number
//   cannot be read: the mark ends the size, and the digit begins another
//   ("2'6\"3", "2'6in3", "34\"5", "2''6");
// - feet and inches: a whole number of digits (a "-" or "+" directly before
//   it negates the whole size or changes nothing), blanks, a foot mark, then
//   blanks, optionally a "-" and blanks, and the inches: nothing, or a text
//   that starts with a digit or "." and holds no foot mark, read as below.
//   The value is 12 times the feet plus the inches: "3'" -> 36, "2'6" -> 30,
//   "2' 6\"" -> 30, "2'-6 1/2\"" -> 30.5, "7' 1/2\"" -> 84.5, "3 ft" -> 36,
//   "2 feet" -> 24, "2 feet 6 inches" -> 30.
//   A "-" with no inches after it ("2'-") cannot be read, nor a point after
//   "ft" and a blank ("2 ft .5": see above);
// - any other text with a foot mark cannot be read (nullopt): "3/4'",
//   "2'6'3", "'6", "2.5'", "2' x";
// - a fraction or mixed number (FractionValue) is read as its value;
// - any other text cannot be read (nullopt), so that its digits are never
//   joined into another number, when it holds a "/" ("1/2/3", "3/0") or a
//   blank with a digit somewhere before it and a digit somewhere after it,
//   whatever else stands between them: two numbers side by side, or a mixed
//   number that never got its fraction ("7 1", "7 1\"", "1 2 3", "7 .5",
//   "7 -1", "7. 5", "7 in 2");
// - read as LeadingNumber, any other text keeps the characters
//   "0123456789.-" and its leading number is read ("34.5in" -> 34.5,
//   "+34.5" -> 34.5, "1.2.3" -> 1.2, "12-3" -> 12, "1,5" -> 15: a comma marks
//   thousands). Blanks that part no two digits change nothing ("  34 " -> 34,
//   "34 in" -> 34, "- 7" -> -7);
// - read as OneSize, any other text is read only when it is one decimal
//   number, outer blanks aside, with an optional "-" or "+" directly before
//   it and an optional inch mark after it ("34.5", "+34", ".75", "34.5 in");
//   the same goes for the inches after feet ("4'6", not "4'6x"). "48x96",
//   "1,5", "12-3", "7 doors", "- 7", "abc" and "" cannot be read.
// A value is always finite, never a negative zero; one read as OneSize is the
// value LeadingNumber reads.
std::optional<double> TypedNumber(std::string_view typed, SizeReading reading = SizeReading::LeadingNumber);

// What a box that takes a count reads from its typed text: TypedNumber's
// value, but a text with a foot or an inch mark anywhere (see above; "in"
// also begins "inch") is no count and cannot be read: "2'", "2\"", "2 in",
// "1/2in", "2 feet", "2\x94". "2.5", "1/2" and "7 doors" read as TypedNumber
// has them.
std::optional<double> TypedCount(std::string_view typed);

// Whether text, as typed so far, goes beyond a plain number (a blank after its
// digits, a "/", a "-" joining a mixed number, an inch mark, a foot mark) on
// the way to a fraction, a mixed number, a number with an inch mark or feet
// and inches: it is one already, or typing on at its end can make it one.
// "7 ", "7 1", "7 1/", "7 1/2", "35-", "3/ ", "9.5\"", "34 15/16''",
// "2 1/4 i", "2 inc", "2'", "2 f", "2 fee", "2'-", "2' 6 1/" and "2'6'"
// are; "", "7", "-7.5", "7x", "1/2/", "7 1/2'x", "2'x" and "2'6'3" are not.
bool IsSizeBeingTyped(std::string_view text);

}  // namespace orbeny
