#include "common/core/fractiontext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/core/textrules.h"

namespace orbeny {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at the start of text.
std::size_t DigitRun(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n]))
        ++n;
    return n;
}

// Where the whole number of a mixed number ends: the first blank, or a "-"
// right after a digit; npos when there is neither.
std::size_t WholeNumberEnd(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || (text[i] == '-' && i > 0 && IsDigit(text[i - 1])))
            return i;
    }
    return std::string_view::npos;
}

}  // namespace

double MixedNumberValue(std::string_view text, NumberReader read)
{
    bool negative = false;
    while (!text.empty() && text.front() == '-') {
        negative = !negative;
        text.remove_prefix(1);
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    }
    double value = 0;
    if (text.find('/') == std::string_view::npos) {
        value = read(text);
    } else {
        std::string_view whole, fraction = text;
        if (const std::size_t end = WholeNumberEnd(text); end != std::string_view::npos) {
            whole = text.substr(0, end);
            fraction = text.substr(end + 1);
        }
        value = read(whole);
        if (const std::size_t slash = fraction.find('/'); slash != std::string_view::npos) {
            const double denominator = read(fraction.substr(slash + 1));
            if (denominator > 0)
                value += read(fraction.substr(0, slash)) / denominator;
        }
    }
    return negative ? -value : value;
}

std::optional<double> FractionValue(std::string_view text)
{
    const std::string trimmed = Trimmed(text);
    std::string_view rest = trimmed;
    if (!rest.empty() && rest.front() == '-')
        rest.remove_prefix(1);

    // [whole separator] numerator "/" denominator, each a run of digits.
    std::size_t digits = DigitRun(rest);
    if (digits == 0)
        return std::nullopt;
    rest.remove_prefix(digits);
    if (!rest.empty() && rest.front() != '/') {
        if (rest.front() == '-')
            rest.remove_prefix(1);
        else
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        digits = DigitRun(rest);
        if (digits == 0)
            return std::nullopt;
        rest.remove_prefix(digits);
    }
    if (rest.empty() || rest.front() != '/')
        return std::nullopt;
    rest.remove_prefix(1);
    digits = DigitRun(rest);
    if (digits == 0 || digits != rest.size() || rest.find_first_not_of('0') == std::string_view::npos)
        return std::nullopt;

    const double value = MixedNumberValue(trimmed, TextValue);
    if (value == 0)
        return 0.0;  // never a negative zero ("-0/4"): a file would keep its sign bit
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

double TypedNumber(std::string_view typed)
{
    if (const std::optional<double> fraction = FractionValue(typed))
        return *fraction;
    return TextValue(KeepAllowedChars(typed, NumericBoxChars));
}

}  // namespace orbeny
