// Fractions and mixed numbers as typed into a box: which texts are one, their
// values, and the part-by-part reading vlcalc builds on.

#include "common/core/fractiontext.h"
#include "common/core/textrules.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

using namespace orbeny;

namespace {

TEST(FractionValue, ReadsFractionsAndMixedNumbers)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3/4", 0.75},        {"2 1/4", 2.25},     {"2  1/4", 2.25},   {"35-1/2", 35.5},
        {"-2 1/4", -2.25},    {" 2 1/4 ", 2.25},   {"-3/4", -0.75},    {"-35-1/2", -35.5},
        {"0 3/4", 0.75},      {"2 0/4", 2},        {"7/4", 1.75},      {"1 15/16", 1.9375},
        {"007/08", 0.875},    {"1/3", 1.0 / 3},    {"12 5/64", 12.078125},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = FractionValue(c.text);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(*value, c.value) << '"' << c.text << '"';
    }
}

TEST(FractionValue, OtherTextsAreNoFraction)
{
    for (const char* text : {"", " ", "12", "2.25", "-", "/", "1/0", "2 3/00", "1/", "/4", "1/2/3", "2 1/4x",
                             "x2 1/4", "2.5 1/4", "2 1.5/4", "1/2.5", "- 2 1/4", "--2 1/4", "2 - 1/4", "2- 1/4",
                             "2 -1/4", "+1/2", "1 / 2", "1/ 2", "2 1 1/4", "2 1/4 1", "1/-2", "2\t1/4"})
        EXPECT_FALSE(FractionValue(text).has_value()) << '"' << text << '"';
}

TEST(FractionValue, HugeTextsStayFiniteAndZeroHasNoSign)
{
    EXPECT_FALSE(std::signbit(*FractionValue("-0/4")));
    EXPECT_FALSE(std::signbit(*FractionValue("-0 0/4")));
    const std::string nines(400, '9');
    EXPECT_EQ(FractionValue(nines + " " + nines + "/1"), DBL_MAX);
    EXPECT_EQ(FractionValue("-" + nines + "-" + nines + "/1"), -DBL_MAX);
    EXPECT_EQ(FractionValue(nines + "/" + nines), 1.0);
    EXPECT_EQ(FractionValue("1/" + nines), 1 / DBL_MAX);
}

TEST(TypedNumber, AFractionElseTheKeptCharactersLeadingNumber)
{
    const struct {
        const char* typed;
        double value;
    } cases[] = {
        {"2 1/4", 2.25}, {"35-1/2", 35.5}, {"-2 1/4", -2.25}, {"3/4", 0.75},
        {"1/0", 10},     {"2 1/4x", 214},  {"1/2/3", 123},    {"34.5in", 34.5},
        {"1.2.3", 1.2},  {"12-3", 12},     {"", 0},           {"abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TypedNumber(c.typed), c.value) << '"' << c.typed << '"';
}

TEST(MixedNumberValue, ReadsPartByPartWithTheGivenReader)
{
    // With the box's reader: the parts of any text, well formed or not.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3 1/2", 3.5}, {"3/4", 0.75}, {"12", 12},    {"7 5/0", 7},      {"5 /", 5},       {"1/2 3", 1},
        {"-2 1/4", -2.25}, {"--2 1/4", 2.25}, {"- -3", 3}, {"35-1/2", 35.5}, {"2 3/4/5", 2.75}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MixedNumberValue(c.text, TextValue), c.value) << '"' << c.text << '"';

    // Each part goes through the reader given.
    const NumberReader tens = [](std::string_view part) { return 10 * TextValue(part); };
    EXPECT_DOUBLE_EQ(MixedNumberValue("1 1/2", tens), 10.5);
    EXPECT_DOUBLE_EQ(MixedNumberValue("4", tens), 40);
}

} // namespace
