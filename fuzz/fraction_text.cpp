// What a box that takes a number makes of any typed text: feet and inches, a
// fraction or mixed number read to its value, text that cannot be read (a
// foot mark anywhere but after a whole number, a slash that makes no
// fraction, a blank between digits, a digit after an inch mark), else the
// leading number of the characters it keeps; what a box that takes one size
// makes of it; what a count box makes of it; which texts are on their way to
// a size; and the part-by-part reading vlcalc builds on.
#include <cmath>
#include <optional>
#include <string>

#include "common/core/fractiontext.h"
#include "common/core/textrules.h"
#include "fuzz/fuzzcheck.h"

using namespace orbeny;
using fuzzcheck::Require;

namespace {

// Whether the word (lower case) stands at text's start, in any case.
bool StartsWith(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (text[i] != word[i] && text[i] != word[i] - 'a' + 'A')
            return false;
    return true;
}

// Whether a foot word stands at text's start: "ft", "foot" or "feet".
bool FootWord(std::string_view text)
{
    return StartsWith(text, "ft") || StartsWith(text, "foot") || StartsWith(text, "feet");
}

// Where the first foot mark stands: "'" not paired into "''", 0x92 or a foot
// word; npos when there is none.
std::size_t FirstFootMark(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "''")
            ++i;
        else if (text[i] == '\'' || text[i] == '\x92' || FootWord(text.substr(i)))
            return i;
    }
    return std::string_view::npos;
}

// Whether an inch mark ("\"", 0x94, "''" or "in" in any case) stands after a
// digit or a point, blanks between, with a digit anywhere after it.
bool DigitAfterInchMark(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((text[i] < '0' || text[i] > '9') && text[i] != '.')
            continue;
        std::size_t at = i + 1;
        while (at < text.size() && text[at] == ' ')
            ++at;
        const std::string_view rest = text.substr(at);
        std::size_t mark = 0;
        if (!rest.empty() && (rest[0] == '"' || rest[0] == '\x94'))
            mark = 1;
        else if (rest.substr(0, 2) == "''" || StartsWith(rest, "in"))
            mark = 2;
        if (mark > 0)
            return rest.find_first_of("0123456789", mark) != std::string_view::npos;
    }
    return false;
}

// Any foot or inch mark: a quote, 0x92, 0x94, a foot word or "in" (which
// "inch" begins) in any case.
bool HasMark(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'' || text[i] == '"' || text[i] == '\x92' || text[i] == '\x94'
            || FootWord(text.substr(i)) || StartsWith(text.substr(i), "in"))
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzcheck::Text(data, size);
    MixedNumberValue(text, TextValue);
    const bool beingTyped = IsSizeBeingTyped(text);

    const std::optional<double> typed = TypedNumber(text);
    if (typed) {
        Require(std::isfinite(*typed), "a typed number is finite");
        Require(!(*typed == 0 && std::signbit(*typed)), "never a negative zero");
    }
    const std::optional<double> oneSize = TypedNumber(text, SizeReading::OneSize);
    Require(!oneSize || oneSize == typed, "one size reads as any size box reads it");
    Require(!DigitAfterInchMark(text) || !typed, "a digit after an inch mark cannot be read");

    const std::optional<double> count = TypedCount(text);
    Require(!count || count == typed, "a count reads as a size does");
    Require(HasMark(text) ? !count : count == typed, "a count is a size's reading of a text without a mark");

    if (const std::size_t mark = FirstFootMark(text); mark != std::string_view::npos) {
        if (typed) {
            std::string feet = Trimmed(text.substr(0, mark));
            if (!feet.empty() && (feet.front() == '-' || feet.front() == '+'))
                feet.erase(0, 1);
            Require(!feet.empty() && feet.find_first_not_of("0123456789") == std::string::npos,
                    "a foot mark that reads stands after a whole number");
        }
        return 0;
    }

    const std::optional<double> fraction = FractionValue(text);
    if (!fraction) {
        const std::size_t firstDigit = text.find_first_of("0123456789");
        const bool blankBetweenDigits = firstDigit != std::string_view::npos
                                        && text.find(' ', firstDigit) < text.find_last_of("0123456789");
        if (text.find('/') != std::string_view::npos)
            Require(!typed, "a slash that makes no fraction cannot be read");
        else if (blankBetweenDigits || DigitAfterInchMark(text))
            Require(!typed, "a blank between digits, or a digit after an inch mark, cannot be read");
        else
            Require(typed && *typed == TextValue(KeepAllowedChars(text, NumericBoxChars)),
                    "any other text keeps the old rule");
        return 0;
    }
    Require(typed && *typed == *fraction, "a box reads a fraction as its value");
    Require(beingTyped, "a fraction is a size being typed");
    const std::string trimmed = Trimmed(text);
    Require(trimmed.find_first_not_of("0123456789 -+/\"'\x94inchesINCHES.") == std::string::npos
                && trimmed.find('/') != std::string::npos,
            "a fraction is digits, blanks, a sign, one slash and an inch mark");
    // Outer blanks and the sign change nothing else.
    Require(FractionValue(" " + std::string(text) + " ") == fraction, "outer blanks are no part of it");
    if (trimmed.front() >= '0' && trimmed.front() <= '9') {
        const std::optional<double> negated = FractionValue("-" + trimmed);
        Require(negated && *negated == (*fraction == 0 ? 0.0 : -*fraction), "a leading minus negates it");
        Require(FractionValue("+" + trimmed) == fraction, "a leading plus changes nothing");
    }
    // Typed key by key, it is a size being typed from its slash on.
    for (std::size_t length = trimmed.find('/') + 1; length < trimmed.size(); ++length)
        Require(IsSizeBeingTyped(trimmed.substr(0, length)), "each start that has the slash is being typed");
    return 0;
}
