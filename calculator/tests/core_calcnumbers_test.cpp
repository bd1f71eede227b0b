// The number texts of the displays and their reading back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculator/core/calcnumbers.h"
#include "common/testsupport/core/childprocess.h"

using namespace vlcalc;

// Fifteen significant digits swallow the noise of double arithmetic: 58.419999999999995 rounds to
// 58.4200000000000 and drops its trailing zeros. Minus zero counts as zero and gets the blank.
TEST(VlcalcNumberText, FifteenDigitsBlankOrMinusNoLeadingZero)
{
    const struct { double x; const char* text; } cases[] = {
        {5, " 5"}, {-4, "-4"}, {0, " 0"}, {-0.0, " 0"}, {0.5, " .5"}, {-0.25, "-.25"}, {12.7, " 12.7"},
        {1.0 / 3, " .333333333333333"}, {2.0 / 3, " .666666666666667"}, {127, " 127"},
        {58.419999999999995, " 58.42"}, {2.3812499999999996, " 2.38125"},
        {123456789012345, " 123456789012345"}, {0.00001, " .00001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.x), c.text) << c.x;
}

// The form is chosen after rounding: 999999999999999.9 has fifteen digits before its point but
// rounds up to 1E+15. At the small end .00001 is still written plainly, .000002 is not.
TEST(VlcalcNumberText, ExponentFormAtTheEndsAndReadBack)
{
    const struct { double x; const char* text; } cases[] = {
        {1e15, " 1E+15"}, {999999999999999.9, " 1E+15"}, {1.5e20, " 1.5E+20"}, {-2.54e21, "-2.54E+21"},
        {0.000002, " 2E-06"}, {-1.0 / 3 * 1e-7, "-3.33333333333333E-08"}, {1e300, " 1E+300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.x), c.text) << c.x;
        // Fifteen digits can miss the double slightly, so the tolerance is relative; a fixed one
        // could not serve both 1e-8 and 1e300.
        EXPECT_NEAR(TextValue(c.text), c.x, std::fabs(c.x) * 1e-14) << c.text;
        // A shown result is read again as the next entry, so text to value to text must not drift.
        EXPECT_EQ(NumberText(TextValue(c.text)), c.text);
    }
    EXPECT_EQ(NumberText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(NumberText(std::nan("")), "");
}

// Blanks, tabs and line breaks are skipped even between digits, and reading stops at the first
// character that cannot continue the number. " -2 1/4" therefore gives -21: the blank is skipped
// and the bar ends it. An exponent without digits counts for nothing, as in "1E+".
TEST(VlcalcTextValue, ReadsLikeTheDisplaysWrite)
{
    const struct { const char* text; double value; } cases[] = {
        {" 7.5", 7.5}, {"3/4", 3}, {".", 0}, {"12.", 12}, {"-4", -4}, {"5 3", 53}, {"", 0},
        {" .333333333333333", 0.333333333333333}, {"\t1\n2", 12}, {"1.2.3", 1.2}, {"05", 5},
        {" 1E+20", 1e20}, {" 2E-06", 2e-6}, {"1E", 1}, {"1E+", 1}, {"abc", 0}, {"-", 0}, {"+3", 3},
        {"5-3", 5}, {" -2 1/4", -21},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TextValue(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::isinf(TextValue(std::string(400, '9'))));
}

// The fraction is cut down to 128ths, not rounded: 0.1 is 12.8 of them, giving 12/128 = 3/32, and
// 0.9999999 stays 127/128. A magnitude cut to nothing loses its sign too, so -0.001 is " 0".
TEST(VlcalcFormatInches128, WholeAndReduced128ths)
{
    const struct { double x; const char* text; } cases[] = {
        {7.5, " 7 1/2"}, {0.75, " 3/4 "}, {3.9375, " 3 15/16 "}, {0.1, " 3/32"}, {0.0078125, " 1/128"},
        {5, " 5"}, {0, " 0"}, {0.59375, " 19/32"}, {2.3, " 2 19/64"}, {1.0 / 3, " 21/64"},
        {0.625, " 5/8 "}, {0.25, " 1/4 "}, {0.9921875, " 127/128"}, {0.9999999, " 127/128"},
        {12.0234375, " 12 3/128"},
        // The sign stands before the magnitude's text.
        {-0.5, "-1/2"}, {-2.25, "-2 1/4 "}, {-3, "-3"}, {-0.1, "-3/32"}, {-0.001, " 0"},
        {1e20, " 1E+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatInches128(c.x), c.text) << c.x;
}

// Neither plain cutting nor rounding to the nearest 64th explains these cases: 0.999 is 63.936 of
// them and stays 63/64, while the fraction of 1.9999 is 63.9936 and carries to 2.
TEST(VlcalcMemoryRecallText, SixtyFourthsInDoublePrecision)
{
    const struct { double x; const char* text; } cases[] = {
        {0.75, " 3/4 "}, {2, " 2"}, {0, " 0"}, {0.1, " 3/32 "}, {0.999, " 63/64 "}, {1.9999, " 2"},
        {-2.25, "-2 1/4 "}, {-0.5, "-1/2 "}, {-4, "-4"}, {-0.0001, " 0"},
        // Huge totals take the exponent form the other displays use.
        {1e20, " 1E+20"}, {-1e20, "-1E+20"}, {1e300, " 1E+300"}, {123456789012345.5, " 123456789012345 1/2 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemoryRecallText(c.x), c.text) << c.x;
    EXPECT_EQ(MemoryRecallText(std::numeric_limits<double>::infinity()), "");
}

// 100 mm is 503.94 of the 128ths, so 504/128 = 3.9375. 0.49609375 mm is exactly 2.5 of them and
// goes down to 2/128 = 0.015625.
TEST(VlcalcMillimetresToInches128, NearestHalfWayDown)
{
    const struct { double mm; double inches; } cases[] = {
        {100, 3.9375}, {25.4, 1}, {15, 0.59375}, {4, 0.15625}, {150, 5.90625}, {0, 0},
        // Exactly half a 128th: rounded down, so DECIMAL equals the FRACS shown.
        {0.09921875, 0}, {25.49921875, 1}, {0.49609375, 0.015625},
        {-25.4, -1}, {-100, -3.9375},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MillimetresToInches128(c.mm), c.inches) << c.mm;
}

// A zero or missing denominator drops the fraction and keeps the whole number: "7 5/0" is 7.
// Leading minus signs cancel in pairs, with or without blanks between them.
TEST(VlcalcFractionEntry, ValueAndUnfinished)
{
    const struct { const char* text; double value; } values[] = {
        {"3 1/2", 3.5}, {"3/4", 0.75}, {"12", 12}, {"7 5/0", 7}, {"5 /", 5}, {"1/2 3", 1},
        {"-2 1/4", -2.25}, {"-1/2", -0.5}, {"-5", -5}, {"5 3/4", 5.75}, {"", 0},
        {"- -3", 3}, {"--2 1/4", 2.25}, {"- - -1/2", -0.5},
    };
    for (const auto& c : values)
        EXPECT_DOUBLE_EQ(FractionEntryValue(c.text), c.value) << '"' << c.text << '"';

    // Unfinished means a second number without its bar, as in "5 3", or a bar with no number after
    // it, as in "3/".
    for (const char* t : {"5 3", "/", "3/", "12/", "5 3/"})
        EXPECT_TRUE(IsUnfinishedFraction(t)) << '"' << t << '"';
    for (const char* t : {"5", "3/4", "5 3/4", "", "1/2 3", "-2 1/4", "0"})
        EXPECT_FALSE(IsUnfinishedFraction(t)) << '"' << t << '"';
}

TEST(VlcalcFractionEntry, ARunOfMinusSignsCostsNeitherStackNorMemory)
{
    // A million pasted minus signs (an odd count) before "2 1/4", read in a
    // child with little memory: each sign once, not the rest copied per sign.
    const std::string text = std::string(1000001, '-') + "2 1/4";
    EXPECT_CHILD_PASSED(childprocess::RunInChild([&]() -> std::string {
        // A limit that cannot be set fails the test with its reason, because a reading with
        // unlimited memory would prove nothing.
        if (std::string why = childprocess::LimitMemory(64 * 1024 * 1024); !why.empty())
            return why;
        const double value = FractionEntryValue(text);
        return value == -2.25 ? std::string() : "read as " + std::to_string(value);
    }));
}
