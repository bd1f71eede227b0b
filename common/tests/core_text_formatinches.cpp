// Inch-fraction text of cut-list sizes.

#include "common/core/formatinches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using orbeny::FormatInches;
using orbeny::InchPrecision;

namespace {

constexpr InchPrecision kBoth[] = {InchPrecision::Single, InchPrecision::Double};

struct Case {
    float length; // lengths are stored as 32-bit floats
    const char* text;
};

TEST(FormatInches, WorkedExamplesAgreeInBothPrecisions)
{
    const Case cases[] = {
        {23.5f, " 23 1/2 "},     {12.0f, " 12"},           {0.75f, " 3/4 "},
        {0.1f, " 3/32 "},        {0.12f, " 7/64 "},        {0.4997f, " 1/2 "},
        {14.3f, " 14 19/64 "},   {22.6875f, " 22 11/16 "}, {17.984375f, " 17 63/64 "},
        {0.0f, " 0"},            {0.0151f, " 0"},          {-0.5f, "-1 1/2 "},
        {-2.0f, "-2"},           {-0.25f, "-1 3/4 "},      {96.0f, " 96"},
        {23.49f, " 23 31/64 "},  {17.9999f, " 18"},        {0.0001f, " 0"},
        {0.4999f, " 1/2 "},      {0.49f, " 31/64 "},       {2.75f, " 2 3/4 "},
        {99.984375f, " 99 63/64 "}, {999.984375f, " 999 63/64 "},
        {1000.984375f, " 1000 63/64 "}, {1000.34375f, " 1000 11/32 "},
        {4.0f, " 4"},            {-1.0f, "-1"},
    };
    for (const Case& c : cases)
        for (InchPrecision p : kBoth)
            EXPECT_EQ(FormatInches(c.length, p), c.text)
                << c.length << (p == InchPrecision::Single ? " single" : " double");
}

TEST(FormatInches, SingleRoundsTheSumBeforeTakingWholeInches)
{
    // 0.9995f + 0.0005 is 0.99999997663...: exactly 1 as a 32-bit float.
    EXPECT_EQ(FormatInches(0.9995f, InchPrecision::Single), " 1");
    EXPECT_EQ(FormatInches(0.9995f, InchPrecision::Double), " 63/64 ");
}

// n/64 reduced by hand, index n.
const char* const kReduced[64] = {
    nullptr, "1/64",  "1/32",  "3/64",  "1/16",  "5/64",  "3/32",  "7/64",
    "1/8",   "9/64",  "5/32",  "11/64", "3/16",  "13/64", "7/32",  "15/64",
    "1/4",   "17/64", "9/32",  "19/64", "5/16",  "21/64", "11/32", "23/64",
    "3/8",   "25/64", "13/32", "27/64", "7/16",  "29/64", "15/32", "31/64",
    "1/2",   "33/64", "17/32", "35/64", "9/16",  "37/64", "19/32", "39/64",
    "5/8",   "41/64", "21/32", "43/64", "11/16", "45/64", "23/32", "47/64",
    "3/4",   "49/64", "25/32", "51/64", "13/16", "53/64", "27/32", "55/64",
    "7/8",   "57/64", "29/32", "59/64", "15/16", "61/64", "31/32", "63/64",
};

TEST(FormatInches, EverySixtyFourthReducesToLowestTerms)
{
    for (int n = 1; n < 64; ++n) {
        const std::string fraction = std::string(" ") + kReduced[n] + " ";
        for (InchPrecision p : kBoth) {
            const float below1 = static_cast<float>(n / 64.0);
            EXPECT_EQ(FormatInches(below1, p), fraction) << n;
            EXPECT_EQ(FormatInches(static_cast<float>(7 + n / 64.0), p), " 7" + fraction) << n;
            EXPECT_EQ(FormatInches(static_cast<float>(999 + n / 64.0), p), " 999" + fraction) << n;
            EXPECT_EQ(FormatInches(static_cast<float>(-1 + n / 64.0), p), "-1" + fraction) << n;
        }
    }
}

TEST(FormatInches, TruncatesToTheSixtyFourthBelowUnlessWithinHalfAThousandth)
{
    for (int n = 1; n < 64; ++n) {
        const std::string fraction = std::string(" ") + kReduced[n] + " ";
        const std::string previous = n == 1 ? std::string() : std::string(" ") + kReduced[n - 1] + " ";
        for (InchPrecision p : kBoth) {
            EXPECT_EQ(FormatInches(static_cast<float>(7 + n / 64.0 - 0.0004), p), " 7" + fraction) << n;
            EXPECT_EQ(FormatInches(static_cast<float>(7 + n / 64.0 - 0.0006), p), " 7" + previous) << n;
        }
    }
}

TEST(FormatInches, LargeValuesAreWrittenInPlainDigits)
{
    EXPECT_EQ(FormatInches(1e20, InchPrecision::Double), " 100000000000000000000");
    EXPECT_EQ(FormatInches(-1e20, InchPrecision::Double), "-100000000000000000000");
    EXPECT_EQ(FormatInches(1e20f, InchPrecision::Single), " 100000002004087734272");
}

TEST(FormatInches, NoTextFromInfiniteOrNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (InchPrecision p : kBoth) {
        EXPECT_EQ(FormatInches(inf, p), "");
        EXPECT_EQ(FormatInches(-inf, p), "");
        EXPECT_EQ(FormatInches(std::nan(""), p), "");
    }
    // Finite as a double but beyond the 32-bit range once rounded.
    EXPECT_EQ(FormatInches(1e300, InchPrecision::Single), "");
    EXPECT_EQ(FormatInches(1e300, InchPrecision::Double).substr(0, 2), " 1");
}

} // namespace

// What a list can show at all: a finite size whose 32-bit value is nearer 0
// than 1e18, negative ones included.
TEST(Listable, FiniteAndBelowTheLargestListable)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {0.0, 23.5, -23.5, 9.9e17, -9.9e17})
        EXPECT_TRUE(orbeny::Listable(v)) << v;
    for (double v : {1.001e18, -1.001e18, 1e38, inf, -inf, std::nan(""), 1e39})
        EXPECT_FALSE(orbeny::Listable(v)) << v;
}

// Tallycut's and vevora's cells: a value above 0 in inches, anything else blank.
TEST(FormatPositiveInches, OnlyValuesAboveZeroHaveAText)
{
    EXPECT_EQ(orbeny::FormatPositiveInches(23.5), " 23 1/2 ");
    EXPECT_EQ(orbeny::FormatPositiveInches(1.0 / 64), " 1/64 ");
    for (double v : {0.0, -0.0, -1.5, -23.5, std::nan("")})
        EXPECT_EQ(orbeny::FormatPositiveInches(v), "") << v;
}
