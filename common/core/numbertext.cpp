/*
 * Writes numbers as decimal text without an exponent, the first character being a minus or a
 * blank. NumberTextDigits rounds and lays out the digits, NumberText asks it for seven significant
 * ones, and PlainNumberText reshapes that result by dropping the blank and putting a 0 before a
 * bare point.
 */
#include "common/core/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orbeny {

std::string NumberTextDigits(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return {};
    // Negative zero also compares equal here, so it gets no minus.
    if (value == 0.0)
        return " 0";
    significantDigits = std::clamp(significantDigits, 1, 17);

    // to_chars does not depend on the C locale (Qt sets it from the user's).
    char buf[64];
    // Scientific form yields the rounded digits and the exponent separately; the sign is added
    // later.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                             std::chars_format::scientific, significantDigits - 1);
    std::string_view sci(buf, res.ptr - buf); // d[.ddd]e±XX
    const auto ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.')
            digits += c;
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text(1, value < 0 ? '-' : ' ');
    const int digitCount = static_cast<int>(digits.size());
    // The exponent places the point: 0.05 has digits 5 and exponent -2, giving " .05"; 1200 has 12
    // and 3, giving " 1200"; 34.5 has 345 and 1, giving " 34.5".
    if (exponent < 0) {
        text += '.';
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else if (exponent + 1 >= digitCount) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent + 1 - digitCount), '0');
    } else {
        text += digits.substr(0, exponent + 1);
        text += '.';
        text += digits.substr(exponent + 1);
    }
    return text;
}

std::string NumberText(float value)
{
    return NumberTextDigits(value, 7);
}

std::string PlainNumberText(float value)
{
    std::string t = NumberText(value);
    if (!t.empty() && t.front() == ' ')
        t.erase(0, 1);
    if (!t.empty() && t.front() == '.')
        t.insert(0, "0");
    else if (t.size() > 1 && t[0] == '-' && t[1] == '.')
        t.insert(1, "0");
    return t;
}

} // namespace orbeny
