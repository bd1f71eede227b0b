/*
 * Trims, filters and reads typed text without reporting errors. TextValue marks out the number
 * itself and passes only that stretch to from_chars, then settles overflow, underflow and sign.
 */
#include "common/core/textrules.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <system_error>

namespace orbeny {

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    // For "  AB " first is 2 and last is 3, so two characters are kept.
    return std::string(text.substr(first, last - first + 1));
}

std::string KeepAllowedChars(std::string_view text, std::string_view allowed)
{
    std::string kept;
    for (char c : text)
        if (allowed.find(c) != std::string_view::npos)
            kept += c;
    return kept;
}

double TextValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // The number starts after the sign because from_chars does not accept a leading "+"; the sign
    // is applied at the end.
    const std::size_t start = i;
    bool seenPoint = false, seenDigit = false, wholeNonZero = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (!seenPoint && c != '0')
                wholeNonZero = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;

    // from_chars ignores the C locale, so "." is the decimal point everywhere.
    const std::string_view number = text.substr(start, i - start);
    double value = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::fixed);
    // from_chars reports too large and too small alike and leaves value unchanged. A nonzero digit
    // before the point means too large: 1 followed by 400 zeros gives the largest double, while
    // "0." with 400 zeros and a 1 gives 0.
    if (res.ec == std::errc::result_out_of_range)
        value = wholeNonZero ? std::numeric_limits<double>::max() : 0.0;
    else if (res.ec != std::errc())
        value = 0.0;
    if (value == 0.0)
        return 0.0; // never a negative zero
    return negative ? -value : value;
}

} // namespace orbeny
