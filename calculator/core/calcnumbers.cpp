/*
 * Turns doubles into the texts of the displays and such texts back into doubles. NumberText() and
 * FormatInches128() write with a leading blank or "-", a layout that Signed() and the joining of
 * whole inches and fraction depend on. TextValue() is the common reader, also for the parts of a
 * mixed number. Values that are not finite become empty texts, so callers have to check for them
 * before showing a result.
 */
#include "calculator/core/calcnumbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "common/core/formatinches.h"
#include "common/core/fractiontext.h"
#include "common/core/numbertext.h"
#include "common/core/textrules.h"

namespace vlcalc {

namespace {

// A double keeps any decimal number of 15 significant digits; more digits would bring out binary
// noise.
constexpr int kDigits = 15;

// Scientific digits of |x| rounded to `digits` significant digits: the
// mantissa "d.ddd" without trailing zeros and the decimal exponent.
void Scientific(double x, int digits, std::string& mantissa, int& exponent)
{
    char buf[64];
    // The precision counts digits after the point and one stands before it, hence digits - 1. With
    // 15 digits, 1500 gives "1.50000000000000e+03", which ends as mantissa "1.5" and exponent 3.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, digits - 1);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = sci.find('e');
    mantissa.assign(sci.substr(0, e));
    exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
}

// Reading must not follow the user's locale (Qt sets LC_NUMERIC from it).
double ParseC(const std::string& text)
{
    // Created on first use and kept for the run. Handing it to strtod_l leaves the program's own
    // locale untouched.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, c);
}

// A fraction text of a non-negative magnitude, signed the calculator's way.
std::string Signed(bool negative, std::string magnitudeText)
{
    if (!negative || magnitudeText.empty() || magnitudeText == " 0")
        return magnitudeText;
    // Overwrites the leading blank, so the length stays the same: " 2 1/4 " becomes "-2 1/4 ".
    magnitudeText[0] = '-';
    return magnitudeText;
}

}  // namespace

double RoundSignificant(double x, int digits)
{
    if (!std::isfinite(x) || x == 0.0)
        return x;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, digits - 1);
    // from_chars leaves its target alone when the number is out of range, so a value that would
    // round up past the largest double is returned as it was.
    double rounded = x;
    std::from_chars(buf, res.ptr, rounded);
    return rounded;
}

std::string NumberText(double x)
{
    if (!std::isfinite(x))
        return {};
    if (x == 0.0)
        return " 0";
    std::string mantissa;
    int exponent = 0;
    Scientific(x, kDigits, mantissa, exponent);
    // The exponent is taken after rounding, so 999999999999999.9 counts as 1E+15 and gets the
    // exponent form.
    if (exponent >= -5 && exponent < kDigits)
        return orbeny::NumberTextDigits(x, kDigits);

    std::string text(1, x < 0 ? '-' : ' ');
    text += mantissa;
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    // The exponent has at least two digits: "E-06", but "E+100".
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

double TextValue(std::string_view text)
{
    std::string number;
    bool sign = false, point = false, digits = false;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n'))
            ++i;
    };
    // Blanks are skipped after each character too, so "1 2.5" reads as 12.5. A sign counts only
    // before the digits and the point: "5-3" stops at the "-" and gives 5.
    for (skip(); i < text.size(); ++i, skip()) {
        const char c = text[i];
        if ((c == '+' || c == '-') && !sign && !point && !digits) {
            sign = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // An exponent counts only with at least one digit after the "E" and its sign.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        auto skipAt = [&] {
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n'))
                ++j;
        };
        skipAt();
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        bool expDigits = false;
        for (skipAt(); j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j, skipAt()) {
            expDigits = true;
            exponent += text[j];
        }
        // An exponent without digits is dropped, so "5E+" reads as 5.
        if (expDigits)
            number += exponent;
    }
    return ParseC(number);
}

std::string FormatInches128(double x)
{
    if (!std::isfinite(x))
        return {};
    if (x < 0)
        return Signed(true, FormatInches128(-x));

    const double whole = std::floor(x);
    // Rounds down, never to the nearest step: 0.1 is 12.8 steps, so n is 12, which the chain below
    // reduces to 3/32.
    double steps = std::floor((x - whole) / k128th);
    int n = steps < 0 ? 0 : steps > 127 ? 127 : static_cast<int>(steps);

    // The chain finds the largest power of two that divides n and so reduces the fraction; n = 96
    // becomes 3/4.
    int numerator = 0;
    const char* denominator = "";
    if (n == 0) {
    } else if (n == 64) {
        numerator = 1;
        denominator = "/2";
    } else if (n % 2 == 1) {
        numerator = n;
        denominator = "/128";
    } else if (n % 4 == 2) {
        numerator = n / 2;
        denominator = "/64";
    } else if (n % 8 == 4) {
        numerator = n / 4;
        denominator = "/32";
    } else if (n % 16 == 8) {
        numerator = n / 8;
        denominator = "/16 ";
    } else if (n % 32 == 16) {
        numerator = n / 16;
        denominator = "/8 ";
    } else {
        numerator = n / 32;  // 32 or 96
        denominator = "/4 ";
    }

    // Below one inch the whole part is left out. With n = 0 as well, the numerator's own text
    // gives " 0".
    if (whole == 0)
        return NumberText(numerator) + denominator;
    if (numerator == 0)
        return NumberText(whole);
    // The numerator's leading blank separates it from the whole inches.
    return NumberText(whole) + NumberText(numerator) + denominator;
}

std::string MemoryRecallText(double x)
{
    if (!std::isfinite(x))
        return {};
    std::string text = orbeny::FormatInches(std::fabs(x), orbeny::InchPrecision::Double);
    // The whole inches are written as the other displays write numbers, so a
    // huge memory shows " 1E+20" as "=" would, not hundreds of plain digits.
    const auto wholeEnd = text.find(' ', 1);
    // The search began at the second character to pass over the leading blank. A first part
    // containing "/" is a fraction without whole inches and stays as it is.
    const std::string whole = text.substr(0, wholeEnd);
    if (!whole.empty() && whole.find('/') == std::string::npos)
        text = NumberText(TextValue(whole)) + (wholeEnd == std::string::npos ? "" : text.substr(wholeEnd));
    return Signed(x < 0, text);
}

// 20 mm is 100.79 steps and becomes 101/128, or 0.7890625. An infinite input ends as NaN, because
// infinity minus infinity is NaN, so the caller's finiteness check catches it.
double MillimetresToInches128(double millimetres)
{
    const double inches = millimetres / kMillimetresPerInch;
    const double whole = std::floor(inches);
    const double r = (inches - whole) / k128th;
    const double steps = std::floor(r);
    if (r - steps > 0.5)
        return whole + (steps + 1) * k128th;
    return whole + steps * k128th;
}

bool IsUnfinishedFraction(std::string_view trimmed)
{
    const bool slash = trimmed.find('/') != std::string_view::npos;
    // Such an entry may still become "5 3/4". An empty text does not count as unfinished.
    if (trimmed.find(' ') != std::string_view::npos && !slash)
        return true;
    return !trimmed.empty() && trimmed.back() == '/';
}

double FractionEntryValue(std::string_view trimmed)
{
    return orbeny::MixedNumberValue(trimmed, TextValue);
}

}  // namespace vlcalc
