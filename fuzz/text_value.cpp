// What a numeric box makes of any text: the characters it keeps and the
// number it reads. The first byte gives the length of an allowed set taken
// from the start of the rest.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/core/textrules.h"
#include "fuzz/fuzzcheck.h"

using namespace orbeny;
using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzcheck::Text(data, size);
    const double value = TextValue(text);
    Require(std::isfinite(value), "the value is finite");
    Require(!(value == 0 && std::signbit(value)), "never a negative zero");

    const std::string kept = KeepAllowedChars(text, NumericBoxChars);
    Require(std::all_of(kept.begin(), kept.end(),
                        [](char c) { return NumericBoxChars.find(c) != std::string_view::npos; }),
            "only allowed characters are kept");
    Require(std::isfinite(TextValue(kept)), "the kept text reads a finite value");

    if (!text.empty()) {
        const std::string_view rest = text.substr(1);
        const std::string_view allowed = rest.substr(0, static_cast<unsigned char>(text[0]));
        const std::string some = KeepAllowedChars(rest, allowed);
        // The kept characters are those of the text, in order.
        std::size_t at = 0;
        for (char c : some) {
            at = rest.find(c, at);
            Require(at != std::string_view::npos, "kept characters come from the text in order");
            ++at;
        }
        const std::string trimmed = Trimmed(rest);
        Require(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '), "no blank at either end");
    }
    return 0;
}
