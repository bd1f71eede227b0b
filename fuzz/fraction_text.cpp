// What a box that takes a number makes of any typed text: a fraction or mixed
// number read to its value, else the leading number of the characters it
// keeps; and the part-by-part reading vlcalc builds on.
#include <cmath>
#include <optional>
#include <string>

#include "common/core/fractiontext.h"
#include "common/core/textrules.h"
#include "fuzz/fuzzcheck.h"

using namespace orbeny;
using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzcheck::Text(data, size);
    MixedNumberValue(text, TextValue);

    const double typed = TypedNumber(text);
    Require(std::isfinite(typed), "a typed number is finite");
    Require(!(typed == 0 && std::signbit(typed)), "never a negative zero");

    const std::optional<double> fraction = FractionValue(text);
    if (!fraction) {
        Require(typed == TextValue(KeepAllowedChars(text, NumericBoxChars)), "no fraction keeps the old rule");
        return 0;
    }
    Require(typed == *fraction, "a box reads a fraction as its value");
    const std::string trimmed = Trimmed(text);
    Require(trimmed.find_first_not_of("0123456789 -/") == std::string::npos && trimmed.find('/') != std::string::npos,
            "a fraction is digits, blanks, minus signs and one slash");
    // Outer blanks and the sign change nothing else.
    Require(FractionValue(" " + std::string(text) + " ") == fraction, "outer blanks are no part of it");
    if (trimmed.front() != '-') {
        const std::optional<double> negated = FractionValue("-" + trimmed);
        Require(negated && *negated == (*fraction == 0 ? 0.0 : -*fraction), "a leading minus negates it");
    }
    return 0;
}
