#pragma once
// Reading the text of a numeric box, and the trimming every reader of a text
// member or box does.

#include <string>
#include <string_view>

namespace orbeny {

// text without its leading and trailing blanks (only ' ' counts as a blank).
std::string Trimmed(std::string_view text);

// The characters of text that occur in allowed (case-sensitive), in their
// order and with repetitions; nothing else is tested ("1.2.3" stays).
std::string KeepAllowedChars(std::string_view text, std::string_view allowed);

// The characters a numeric box keeps.
inline constexpr std::string_view NumericBoxChars = "0123456789.-";

// The leading decimal number of text: leading blanks skipped, an optional sign,
// digits with at most one decimal point; reading stops at the first character
// that does not continue the number ("1.2.3" -> 1.2, "12-3" -> 12, "-.5" -> -0.5).
// No number ("", ".", "-", "abc") gives 0. There is no exponent form. The result
// is always finite: digits beyond the range of a double saturate at the largest
// double of that sign.
double TextValue(std::string_view text);

} // namespace orbeny
