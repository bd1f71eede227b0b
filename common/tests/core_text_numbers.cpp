// Number text of boxes, reading a box's text, one-character texts.

#include "common/core/fractiontext.h"
#include "common/core/numbertext.h"
#include "common/core/textrules.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace orbeny;

namespace {

// Checks how a number becomes the text of an entry box and how typed text becomes a number again.
// NumberText and NumberTextDigits write plain decimals that open with a sign place, a blank or a
// minus, and have no zero before the point. KeepAllowedChars filters characters, TextValue reads a
// leading decimal, and TypedNumber reads what a user enters. The last test chains TypedNumber, a
// cast to float and NumberText, as leaving a box does.
TEST(NumberText, SevenSignificantDigitsWithoutLeadingZeroOrTrailingZeros)
{
    // Digits past the seventh are rounded away and their places filled with zeros: 123456789.0f
    // gives 1234568 and two zeros. Negative zero loses its sign, so -0.0f reads like 0.0f.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {34.5f, " 34.5"}, {24.0f, " 24"}, {0.75f, " .75"}, {-1.5f, "-1.5"}, {0.0f, " 0"},
        {-0.0f, " 0"}, {-0.5f, "-.5"}, {0.1f, " .1"}, {0.123456789f, " .1234568"},
        {1234567.0f, " 1234567"}, {123456789.0f, " 123456800"}, {1.0f / 3, " .3333333"},
        {100.0f, " 100"}, {-2.0f, "-2"}, {96.0625f, " 96.0625"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, NeverAnExponentForm)
{
    EXPECT_EQ(NumberText(1e20f), " 100000000000000000000");
    EXPECT_EQ(NumberText(-1e20f), "-100000000000000000000");
    EXPECT_EQ(NumberText(1e-9f), " .000000001");
    EXPECT_EQ(NumberText(-2.5e-7f), "-.00000025");
    // FLT_MAX is about 3.4028235e38, a 39-digit number: seven significant digits, then 32 zeros to
    // hold the places.
    EXPECT_EQ(NumberText(FLT_MAX), " 3402823" + std::string(32, '0'));
    EXPECT_EQ(NumberText(FLT_TRUE_MIN), " ." + std::string(44, '0') + "1401298");
}

TEST(NumberText, FifteenDigitFormSharesTheRule)
{
    EXPECT_EQ(NumberTextDigits(0.123456789, 15), " .123456789");
    EXPECT_EQ(NumberTextDigits(0.1, 15), " .1");
    EXPECT_EQ(NumberTextDigits(1.0 / 3, 15), " .333333333333333");
    EXPECT_EQ(NumberTextDigits(-2.0 / 3, 15), "-.666666666666667");
    EXPECT_EQ(NumberTextDigits(0.1f, 15), " .100000001490116"); // a float widened shows its error
    EXPECT_EQ(NumberTextDigits(123456789012.5, 15), " 123456789012.5");
    EXPECT_EQ(NumberTextDigits(1e25, 15), " 1" + std::string(25, '0'));
    EXPECT_EQ(NumberTextDigits(9.9999999999999999, 15), " 10");
}

TEST(NumberText, NoTextFromInfiniteOrNaN)
{
    EXPECT_EQ(NumberText(std::numeric_limits<float>::infinity()), "");
    EXPECT_EQ(NumberText(-std::numeric_limits<float>::infinity()), "");
    EXPECT_EQ(NumberTextDigits(std::nan(""), 15), "");
}

TEST(KeepAllowedChars, KeepsOnlyAllowedCharactersInOrder)
{
    // The filter does not parse: dropping the slash turns 3/4 into 34, so a fraction has to be
    // read before any filtering.
    const struct {
        const char* text;
        const char* allowed;
        const char* kept;
    } cases[] = {
        {" 34.5", "0123456789.-", "34.5"}, {"3/4", "0123456789.-", "34"},
        {"1.2.3", "0123456789.-", "1.2.3"}, {"abc", "0123456789.-", ""},
        {"l", "LlRr", "l"}, {"x", "LlRr", ""}, {"", "0123456789.-", ""},
        {"12", "", ""}, {"1-2--3", "0123456789.-", "1-2--3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepAllowedChars(c.text, c.allowed), c.kept) << c.text;
}

TEST(TextValue, ReadsTheLeadingDecimalNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"34.5", 34.5}, {"  34.5", 34.5}, {"112", 112}, {"1.2.3", 1.2}, {"12-3", 12},
        {"-.5", -0.5}, {"5.", 5}, {".25", 0.25}, {"+3", 3}, {"", 0}, {".", 0}, {"-", 0},
        {"-.", 0}, {"--5", 0}, {"abc", 0}, {"7abc", 7}, {"0.123456789", 0.123456789},
        {"-0", 0}, {"007.50", 7.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TextValue(c.text), c.value) << c.text;
    // The comparison above takes -0.0 and 0.0 as equal, so only the sign bit shows that no
    // negative zero comes back.
    EXPECT_FALSE(std::signbit(TextValue("-0.0")));
}

TEST(TextValue, HugeOrTinyTextsStayFinite)
{
    // 400 nines exceed the double range of about 1.8e308, and the result is held at the largest
    // finite value instead of infinity.
    EXPECT_EQ(TextValue(std::string(400, '9')), DBL_MAX);
    EXPECT_EQ(TextValue("-" + std::string(400, '9')), -DBL_MAX);
    EXPECT_EQ(TextValue("." + std::string(400, '0') + "1"), 0.0);
}

TEST(NumericBox, LeavingABoxRewritesItsText)
{
    // Read (a fraction as its value, else filtered), hold as a 32-bit float, write back.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"1 1/2", " 1.5"}, {"1 1/2\"", " 1.5"}, {"1.2.3", " 1.2"}, {"12-3", " 12"}, {"-.5", "-.5"},
        {"abc", " 0"}, {"-", " 0"}, {"", " 0"}, {"0.1", " .1"}, {"0.123456789", " .1234568"},
        {"34.50", " 34.5"},
    };
    for (const auto& c : cases) {
        const std::optional<double> v = TypedNumber(c.typed);
        // Ends the test when nothing was read, because the next line dereferences the optional.
        ASSERT_TRUE(v.has_value()) << c.typed;
        EXPECT_EQ(NumberText(static_cast<float>(*v)), c.shown) << c.typed;
    }
    // Without the cast to float all nine typed digits survive; the row above shows .1234568 for
    // the same text.
    EXPECT_EQ(NumberTextDigits(*TypedNumber("0.123456789"), 15), " .123456789");
}

} // namespace
