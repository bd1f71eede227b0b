/*
 * Writes a length as whole inches and a reduced fraction, after adding a small allowance so that a
 * value just short of a 64th still reaches it. Listable is a separate test that callers make on a
 * size.
 */
#include "common/core/formatinches.h"

#include <charconv>
#include <cmath>

#include "common/core/single.h"

namespace orbeny {

namespace {

// A whole number as the program writes one: leading blank or minus, plain digits.
std::string WholeText(double whole)
{
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(whole), std::chars_format::fixed, 0);
    std::string text(1, whole < 0 ? '-' : ' ');
    text.append(buf, res.ptr);
    return text;
}

} // namespace

std::string FormatInches(double value, InchPrecision precision)
{
    double x = value + 0.0005;
    if (precision == InchPrecision::Single)
        x = Single(x);
    if (!std::isfinite(x))
        return {};

    const double whole = std::floor(x);
    // Since whole is rounded down, the rest is not negative: -0.25 gives whole -1 and a rest of
    // 0.7505, which is 48 64ths, so "-1 3/4 ".
    int n = static_cast<int>(std::floor((x - whole) / 0.015625));
    if (n < 0)
        n = 0;
    if (n > 63)
        n = 63;

    int numerator = n;
    int denominator = 64;
    // Zero must stay out of the loop, which would halve it forever.
    if (numerator != 0) {
        while (numerator % 2 == 0) {
            numerator /= 2;
            denominator /= 2;
        }
    }

    if (whole == 0)
        return numerator == 0 ? std::string(" 0")
                              : " " + std::to_string(numerator) + "/" + std::to_string(denominator) + " ";
    std::string text = WholeText(whole);
    if (numerator != 0)
        text += " " + std::to_string(numerator) + "/" + std::to_string(denominator) + " ";
    return text;
}

std::string FormatPositiveInches(double value)
{
    return value > 0 ? FormatInches(value, InchPrecision::Double) : std::string();
}

bool Listable(double value)
{
    const float stored = Single(value);
    return std::isfinite(stored) && std::fabs(stored) < kLargestListable;
}

} // namespace orbeny
