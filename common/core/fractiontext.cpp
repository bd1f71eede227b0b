#include "common/core/fractiontext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "common/core/cp1252.h"
#include "common/core/textrules.h"

namespace orbeny {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c, char lower) { return c == lower || c == lower - 'a' + 'A'; }

// U+2019 and U+201D in windows-1252: the foot and inch marks phones type.
constexpr char kRightQuote = '\x92';
constexpr char kRightDoubleQuote = '\x94';

// The length of word (lower case) at the start of text, in any case; 0 when
// it does not stand there.
std::size_t WordLength(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return 0;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (!IsLetter(text[i], word[i]))
            return 0;
    return word.size();
}

// Whether text, all of it, is word cut short ("fe" of "feet"), in any case.
bool StartsWord(std::string_view text, std::string_view word)
{
    return !text.empty() && text.size() < word.size() && WordLength(text, word.substr(0, text.size())) > 0;
}

// The length of the foot mark at the start of text; 0 when none stands there.
std::size_t FootMarkLength(std::string_view text)
{
    if (text.empty())
        return 0;
    if (text[0] == '\'')
        return text.size() > 1 && text[1] == '\'' ? 0 : 1;  // "''" is the inch mark
    if (text[0] == kRightQuote)
        return 1;
    for (const std::string_view word : {"feet", "foot"})
        if (const std::size_t length = WordLength(text, word))
            return length;
    if (WordLength(text, "ft") == 0)
        return 0;
    return text.size() > 2 && text[2] == '.' ? 3 : 2;  // "2 ft.6" as "2 ft. 6"
}

// Whether the foot mark at the start of text is "ft" without its point, with
// a point after blanks ("2 ft .5"): that point may be the abbreviation's
// ("2 ft. 5", 29) or a decimal point ("2 ft 0.5", 24.5), so neither is read.
bool PointAfterBareFt(std::string_view text)
{
    if (FootMarkLength(text) != 2 || WordLength(text, "ft") == 0)
        return false;
    const std::size_t next = text.find_first_not_of(' ', 2);
    return next != std::string_view::npos && text[next] == '.';
}

// Whether text could become a foot mark by typing on at its end ("f", "fee").
bool StartsFootMark(std::string_view text)
{
    return StartsWord(text, "ft") || StartsWord(text, "feet") || StartsWord(text, "foot");
}

// The length of the inch mark at the start of text; 0 when none stands there.
std::size_t InchMarkLength(std::string_view text)
{
    if (text.empty())
        return 0;
    if (text[0] == '"' || text[0] == kRightDoubleQuote)
        return 1;
    if (text.substr(0, 2) == "''")
        return 2;
    for (const std::string_view word : {"inches", "inch"})
        if (const std::size_t length = WordLength(text, word))
            return length;
    if (WordLength(text, "in") == 0)
        return 0;
    return text.size() > 2 && text[2] == '.' ? 3 : 2;
}

// Whether text could become an inch mark by typing on at its end ("'", "inc").
bool StartsInchMark(std::string_view text) { return text == "'" || StartsWord(text, "inches"); }

// An inch mark that ends a number (after its last digit or point, blanks
// between) with a digit anywhere after it: "2'6\"3", "34in5", "2''6". The
// mark ends the size, so that digit begins another number.
bool DigitAfterInchMark(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i]) && text[i] != '.')
            continue;
        std::size_t at = i + 1;
        while (at < text.size() && text[at] == ' ')
            ++at;
        if (const std::size_t mark = InchMarkLength(text.substr(at)))
            return text.find_first_of("0123456789", at + mark) != std::string_view::npos;
    }
    return false;
}

bool HasFootMark(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "''")
            ++i;
        else if (FootMarkLength(text.substr(i)) > 0)
            return true;
    }
    return false;
}

// A size written in feet and inches, as TypedNumber reads it.
struct FeetAndInches {
    bool negative = false;
    std::string_view feet;    // digits
    std::string_view inches;  // what follows the foot mark and its "-"
};

std::optional<FeetAndInches> SplitFeet(std::string_view text)
{
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ')
            ++at;
    };
    FeetAndInches size;
    skipBlanks();
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        size.negative = text[at] == '-';
        ++at;
    }
    const std::size_t from = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    size.feet = text.substr(from, at - from);
    if (size.feet.empty())
        return std::nullopt;
    skipBlanks();
    const std::size_t mark = FootMarkLength(text.substr(at));
    if (mark == 0 || PointAfterBareFt(text.substr(at)))
        return std::nullopt;
    at += mark;
    skipBlanks();
    if (at < text.size() && text[at] == '-') {
        ++at;
        skipBlanks();
        if (at == text.size())
            return std::nullopt;  // the inches it promised never came
    }
    size.inches = text.substr(at);
    if (!size.inches.empty() && !IsDigit(size.inches.front()) && size.inches.front() != '.')
        return std::nullopt;
    return size;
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

// How far a text goes as a size (FractionValue's forms, a number with an inch
// mark, and feet and inches): not at all, the start of one (typing on can
// finish it), or one.
enum class Reach { None, Start, Whole };

struct SizeScan {
    Reach reach = Reach::None;
    // It holds more than a plain number: a blank after the number, a "/", a
    // "-" joining a mixed number or an inch mark.
    bool beyondPlain = false;
    bool negative = false;
    // Runs of digits; no numerator: no fraction.
    std::string_view whole, numerator, denominator;
};

// Reads text from its start as far as it is a size; it is left where the
// text ends or stops fitting.
class SizeScanner {
public:
    // With feet, a whole number may be followed by a foot mark and inches.
    explicit SizeScanner(std::string_view text, bool feet = false) : m_text(text), m_feet(feet) {}

    SizeScan scan()
    {
        skipBlanks();
        if (!atEnd() && (peek() == '-' || peek() == '+')) {
            m_scan.negative = peek() == '-';
            ++m_at;
        }
        const std::string_view first = digits();
        if (!atEnd() && peek() == '.') {
            ++m_at;
            const std::string_view decimals = digits();
            if (first.empty() && decimals.empty())
                return atEnd() ? reached(Reach::Start) : reached(Reach::None);
            return afterNumber();
        }
        if (first.empty())
            return atEnd() ? reached(Reach::Start) : reached(Reach::None);
        if (atEnd())
            return reached(Reach::Start);
        if (peek() == '/') {
            m_scan.numerator = first;
            return fraction();
        }
        if (peek() == '-') {
            m_scan.beyondPlain = true;
            ++m_at;
            if (atEnd())
                return reached(Reach::Start);
            m_scan.whole = first;
            m_scan.numerator = digits();
            return m_scan.numerator.empty() ? reached(Reach::None) : beforeSlash();
        }
        if (peek() == ' ') {
            skipBlanks();
            m_scan.beyondPlain = true;
            if (!atEnd() && IsDigit(peek())) {
                m_scan.whole = first;
                m_scan.numerator = digits();
                return beforeSlash();
            }
            if (!atEnd() && peek() == '/') {
                m_scan.numerator = first;
                return fraction();
            }
        }
        if (m_feet && !atEnd() && (FootMarkLength(rest()) > 0 || StartsFootMark(rest())))
            return feetAndInches();
        return afterNumber();
    }

private:
    bool atEnd() const { return m_at == m_text.size(); }
    char peek() const { return m_text[m_at]; }
    std::string_view rest() const { return m_text.substr(m_at); }

    void skipBlanks()
    {
        while (!atEnd() && peek() == ' ')
            ++m_at;
    }

    std::string_view digits()
    {
        const std::size_t from = m_at;
        while (!atEnd() && IsDigit(peek()))
            ++m_at;
        return m_text.substr(from, m_at - from);
    }

    SizeScan reached(Reach reach)
    {
        m_scan.reach = reach;
        return m_scan;
    }

    // A number without a fraction: only an inch mark may follow.
    SizeScan afterNumber()
    {
        if (!atEnd() && peek() == ' ') {
            skipBlanks();
            m_scan.beyondPlain = true;
        }
        if (atEnd())
            return reached(Reach::Start);
        return inchMark();
    }

    // The numerator of a mixed number has been read: blanks, then "/".
    SizeScan beforeSlash()
    {
        skipBlanks();
        if (atEnd())
            return reached(Reach::Start);
        if (peek() != '/')
            return reached(Reach::None);
        return fraction();
    }

    // At the "/": blanks, the denominator, then an inch mark or the end.
    SizeScan fraction()
    {
        m_scan.beyondPlain = true;
        ++m_at;
        skipBlanks();
        if (atEnd())
            return reached(Reach::Start);
        m_scan.denominator = digits();
        if (m_scan.denominator.empty())
            return reached(Reach::None);
        if (m_scan.denominator.find_first_not_of('0') == std::string_view::npos)
            // "3/0" may still become "3/08"; anything after it cannot.
            return reached(atEnd() ? Reach::Start : Reach::None);
        skipBlanks();
        if (atEnd())
            return reached(Reach::Whole);
        return inchMark();
    }

    // At the foot mark after the feet: blanks, an optional "-" and blanks,
    // then inches of their own (no feet in them) or the end.
    SizeScan feetAndInches()
    {
        m_scan.beyondPlain = true;
        const std::size_t mark = FootMarkLength(rest());
        if (mark == 0)
            return reached(Reach::Start);  // "f" on its way to "ft"
        if (PointAfterBareFt(rest()))
            return reached(Reach::None);
        m_at += mark;
        skipBlanks();
        if (!atEnd() && peek() == '-') {
            ++m_at;
            skipBlanks();
            if (atEnd())
                return reached(Reach::Start);
        }
        if (atEnd())
            return reached(Reach::Whole);
        if (!IsDigit(peek()) && peek() != '.')
            return reached(Reach::None);
        return reached(SizeScanner(rest()).scan().reach);
    }

    // An inch mark (InchMarkLength), then only blanks.
    SizeScan inchMark()
    {
        m_scan.beyondPlain = true;
        const std::string_view mark = rest();
        if (const std::size_t length = InchMarkLength(mark)) {
            m_at += length;
            skipBlanks();
            if (atEnd())
                return reached(Reach::Whole);
        }
        return reached(StartsInchMark(mark) ? Reach::Start : Reach::None);
    }

    std::string_view m_text;
    bool m_feet;
    std::size_t m_at = 0;
    SizeScan m_scan;
};

// A blank with a digit before it and a digit after it, anywhere: the text
// holds two numbers, however the characters between them read.
bool BlankBetweenDigits(std::string_view text)
{
    constexpr std::string_view digits = "0123456789";
    const std::size_t first = text.find_first_of(digits);
    return first != std::string_view::npos && text.find(' ', first) < text.find_last_of(digits);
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
    const SizeScan size = SizeScanner(text).scan();
    if (size.reach != Reach::Whole || size.numerator.empty())
        return std::nullopt;

    // Read as the plain mixed number it stands for: "+34 1/2\"" as "34 1/2".
    std::string plain = size.negative ? "-" : "";
    if (!size.whole.empty())
        plain.append(size.whole).append(" ");
    plain.append(size.numerator).append("/").append(size.denominator);
    const double value = MixedNumberValue(plain, TextValue);
    if (value == 0)
        return 0.0;  // never a negative zero ("-0/4"): a file would keep its sign bit
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

namespace {

// A decimal number and nothing else, outer blanks aside: an optional "-" or
// "+" directly before digits with at most one point, then optionally an inch
// mark ("34.5", "+34", "-.75", "5.", "34.5 in"); none for any other text.
std::optional<double> DecimalValue(std::string_view text)
{
    std::size_t at = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t from = at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at > start;
    };
    bool some = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        some = digits() || some;
    }
    if (!some)
        return std::nullopt;
    const std::string_view number = text.substr(from, at - from);
    while (at < text.size() && text[at] == ' ')
        ++at;
    at += InchMarkLength(text.substr(at));
    if (text.find_first_not_of(' ', at) != std::string_view::npos)
        return std::nullopt;
    return TextValue(number);
}

// TypedNumber of a text without feet.
std::optional<double> InchesTyped(std::string_view typed, SizeReading reading)
{
    if (const std::optional<double> fraction = FractionValue(typed))
        return fraction;
    if (reading == SizeReading::OneSize)
        return DecimalValue(typed);
    if (typed.find('/') != std::string_view::npos || BlankBetweenDigits(typed))
        return std::nullopt;
    return TextValue(KeepAllowedChars(typed, NumericBoxChars));
}

}  // namespace

std::string TypedNumberBytes(std::string_view utf8)
{
    // In UTF-8: each prime becomes the quote windows-1252 has, of the same length.
    constexpr std::pair<std::string_view, std::string_view> primes[] = {
        {"\xE2\x80\xB2", "\xE2\x80\x99"},  // U+2032 as U+2019
        {"\xE2\x80\xB3", "\xE2\x80\x9D"},  // U+2033 as U+201D
    };
    std::string text(utf8);
    for (const auto& [prime, quote] : primes)
        for (std::size_t at = text.find(prime); at != std::string::npos; at = text.find(prime, at))
            text.replace(at, prime.size(), quote);
    return Utf8ToCp1252(text);
}

std::optional<double> TypedNumber(std::string_view typed, SizeReading reading)
{
    if (DigitAfterInchMark(typed))
        return std::nullopt;
    if (const std::optional<FeetAndInches> size = SplitFeet(typed)) {
        if (HasFootMark(size->inches))
            return std::nullopt;
        const std::optional<double> inches = size->inches.empty() ? 0.0 : InchesTyped(size->inches, reading);
        if (!inches)
            return std::nullopt;
        double value = 12 * TextValue(size->feet) + *inches;
        if (std::isinf(value))
            value = std::numeric_limits<double>::max();
        if (value == 0)
            return 0.0;
        return size->negative ? -value : value;
    }
    if (HasFootMark(typed))
        return std::nullopt;
    return InchesTyped(typed, reading);
}

std::optional<double> TypedCount(std::string_view typed)
{
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (FootMarkLength(typed.substr(i)) > 0 || InchMarkLength(typed.substr(i)) > 0)
            return std::nullopt;
    return TypedNumber(typed);
}

bool IsSizeBeingTyped(std::string_view text)
{
    const SizeScan size = SizeScanner(text, true).scan();
    return size.reach != Reach::None && size.beyondPlain;
}

}  // namespace orbeny
