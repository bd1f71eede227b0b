// Numbers of any bits written as boxes and cut lists write them: the box
// text of a double at any number of digits and of a float, and the inch
// fractions in both precisions. Input: one byte of digits, then the bits of
// a double (missing bytes are zero); its first four bytes are also a float.
#include <cmath>
#include <cstring>
#include <string>

#include "common/core/formatinches.h"
#include "common/core/numbertext.h"
#include "common/core/textrules.h"
#include "fuzz/fuzzcheck.h"

using namespace orbeny;
using fuzzcheck::Require;

namespace {

bool OnlyOf(const std::string& text, std::string_view chars)
{
    return text.find_first_not_of(chars) == std::string::npos;
}

// " 12", "-3", " 3/4 ", " 12 1/2 ": whole inches, or a reduced fraction of at
// most 64ths after them, or both.
void RequireInchText(const std::string& text)
{
    Require(text.size() >= 2 && (text[0] == ' ' || text[0] == '-'), "an inch text starts with a sign place");
    const auto slash = text.find('/');
    if (slash == std::string::npos) {
        Require(OnlyOf(text.substr(1), "0123456789"), "whole inches are digits");
        return;
    }
    Require(text.back() == ' ', "a fraction ends in a blank");
    const auto start = text.rfind(' ', slash) + 1;
    const int numerator = std::stoi(text.substr(start, slash - start));
    const int denominator = std::stoi(text.substr(slash + 1));
    Require(numerator % 2 == 1 && numerator < denominator && denominator <= 64 &&
                (denominator & (denominator - 1)) == 0,
            "a fraction is reduced and below one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int digits = data[0] % 20;  // some outside 1..17 too
    unsigned char bits[8] = {};
    std::memcpy(bits, data + 1, std::min<std::size_t>(size - 1, sizeof bits));
    double d;
    std::memcpy(&d, bits, sizeof d);
    float f;
    std::memcpy(&f, bits, sizeof f);

    const std::string text = NumberTextDigits(d, digits);
    Require(text.empty() == !std::isfinite(d), "a number has a text when it is finite");
    Require(OnlyOf(text, " -.0123456789"), "plain digits, never an exponent");
    if (std::isfinite(d))
        Require(TextValue(NumberTextDigits(d, 17)) == d + 0.0, "17 digits read back the same double");
    const std::string floatText = NumberText(f);
    Require(floatText.empty() == !std::isfinite(f), "a float has a text when it is finite");

    for (const InchPrecision precision : {InchPrecision::Single, InchPrecision::Double}) {
        const std::string inches = FormatInches(d, precision);
        if (!inches.empty())
            RequireInchText(inches);
    }
    return 0;
}
