// vlcalc's entries of any text: the fraction-entry parser and the number
// reader, and the displays written from what they read.
#include <cmath>
#include <string>

#include "calculator/core/calcnumbers.h"
#include "common/core/textrules.h"
#include "fuzz/fuzzcheck.h"

using namespace vlcalc;
using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string trimmed = orbeny::Trimmed(fuzzcheck::Text(data, size));
    IsUnfinishedFraction(trimmed);
    const double fraction = FractionEntryValue(trimmed);
    const double value = TextValue(trimmed);

    for (const double x : {fraction, value, MillimetresToInches128(value)}) {
        Require(NumberText(x).empty() == !std::isfinite(x), "a number has a text when it is finite");
        Require(FormatInches128(x).empty() == !std::isfinite(x), "a fraction text when it is finite");
        Require(MemoryRecallText(x).empty() == !std::isfinite(x), "a recall text when it is finite");
    }
    // (Near the largest double the 15 digits may round past it.)
    if (std::isfinite(value) && std::fabs(value) < 1e300)
        Require(std::fabs(TextValue(NumberText(value)) - value) <= std::fabs(value) * 1e-14,
                "a number text reads back to 15 digits");
    return 0;
}
