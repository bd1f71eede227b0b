// Fractions, mixed numbers and feet and inches as typed into a box: which
// texts are one, their values, which texts cannot be read as a size or as a
// count, which are on their way to a size, and the part-by-part reading
// vlcalc builds on.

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
        // As a shop writes them: a leading plus, blanks around the slash, an inch mark.
        {"+1/2", 0.5},        {"+34 1/2", 34.5},   {"3 /4", 0.75},     {"3/ 4", 0.75},
        {"1 / 2", 0.5},       {"34 1 / 2", 34.5},  {"34 1/2\"", 34.5}, {"34 1/2 \"", 34.5},
        {"34 1/2''", 34.5},   {"2 1/4in", 2.25},   {"2 1/4 in", 2.25}, {"2 1/4 in.", 2.25},
        {"2 1/4IN", 2.25},    {"2 1/4 In.", 2.25}, {"35-1/2\"", 35.5}, {"3/4\"", 0.75},
        {"-3/4in", -0.75},    {"34 15/16\"", 34.9375}, {" 7 1/2 \"  ", 7.5},
        // The inch mark as phones type it (0x94 is U+201D), and in words.
        {"34 1/2\x94", 34.5}, {"3/4 \x94", 0.75},  {"7/8 inch", 0.875}, {"34 1/2 inches", 34.5},
        {"2 1/4 INCH", 2.25}, {"1 1/2Inches ", 1.5},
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
                             "2 -1/4", "+-1/2", "+ 1/2", "2 1 1/4", "2 1/4 1", "1/-2", "2\t1/4", "34.5\"", "34\"",
                             "34 1/2'", "34 1/2'''", "34 1/2\"\"", "34 1/2 i", "34 1/2 inc", "34 1/2 in..",
                             "34 1/2\" x", "2 1/4 mm", "3 / 0\"", "1/2 /3", "34 1/2\x94\x94", "34 1/2\x93",
                             "34 1/2 inchs", "34 1/2 in ches", "34 1/2 inches x", "34 1/2 feet"})
        EXPECT_FALSE(FractionValue(text).has_value()) << '"' << text << '"';
}

TEST(FractionValue, HugeTextsStayFiniteAndZeroHasNoSign)
{
    EXPECT_FALSE(std::signbit(*FractionValue("-0/4")));
    EXPECT_FALSE(std::signbit(*FractionValue("-0 0/4")));
    EXPECT_FALSE(std::signbit(*FractionValue("-0/4\"")));
    const std::string nines(400, '9');
    EXPECT_EQ(FractionValue(nines + " " + nines + "/1"), DBL_MAX);
    EXPECT_EQ(FractionValue("-" + nines + "-" + nines + "/1"), -DBL_MAX);
    EXPECT_EQ(FractionValue("+" + nines + " " + nines + "/1in"), DBL_MAX);
    EXPECT_EQ(FractionValue(nines + "/" + nines), 1.0);
    EXPECT_EQ(FractionValue("1/" + nines), 1 / DBL_MAX);
}

TEST(TypedNumber, AFractionElseTheKeptCharactersLeadingNumber)
{
    const struct {
        const char* typed;
        double value;
    } cases[] = {
        {"2 1/4", 2.25},   {"35-1/2", 35.5},  {"-2 1/4", -2.25},  {"3/4", 0.75},   {"34 1/2\"", 34.5},
        {"2 1/4in", 2.25}, {"3 /4", 0.75},    {"+1/2", 0.5},      {"+34.5", 34.5}, {"34.5\"", 34.5},
        {".75\"", 0.75},   {"34.5in", 34.5},  {"34.5 in.", 34.5}, {"34in", 34},    {"1.2.3", 1.2},
        {"12-3", 12},      {"", 0},           {"abc", 0},         {"1,5", 15},     {"7 doors", 7},
        {" 24", 24},       {"-.5", -0.5},     {"34 1/2", 34.5},   {"34  1/2", 34.5}, {"35-1/2\"", 35.5},
        {"34 1/2\x94", 34.5}, {"34.5\x94", 34.5}, {"34 1/2 inch", 34.5}, {"2 inches", 2},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = TypedNumber(c.typed);
        ASSERT_TRUE(value.has_value()) << '"' << c.typed << '"';
        EXPECT_DOUBLE_EQ(*value, c.value) << '"' << c.typed << '"';
    }
}

TEST(TypedNumber, ASlashThatReadsAsNoFractionIsUnreadable)
{
    // Joining their digits would make another number of them (123, 30, 10).
    for (const char* typed : {"1/2/3", "3/0", "1/0", "1/", "/4", "/", "2 1/4x", "2.5 1/4", "- 2 1/4", "1/2 3",
                              "34 1/2'"})
        EXPECT_FALSE(TypedNumber(typed).has_value()) << '"' << typed << '"';
}

TEST(TypedNumber, ABlankBetweenDigitsIsUnreadable)
{
    // Two numbers side by side, or a mixed number that never got its
    // fraction: joined they would be 71, 715, 123, 7.5, 7 ...
    for (const char* typed : {"7 1", "7 15", "34 1", "7 1\"", "1 2 3", " 7  15 ", "-7 1", "+7 1", "7 .5", "7. 5",
                              "7 -1", "7 - 1", "7 -.5", "7 1in", "7 in 2", "7x 2", "7, 500", "1.5 .5"})
        EXPECT_FALSE(TypedNumber(typed).has_value()) << '"' << typed << '"';
}

TEST(TypedNumber, TextWithoutASlashOrABlankBetweenDigitsKeepsDigitsPointAndMinus)
{
    const struct {
        const char* typed;
        double value;
    } cases[] = {{"1,5", 15},     {"12.5.3", 12.5}, {"3-4", 3},   {"12-3", 12},     {"abc", 0},
                 {"  34 ", 34},   {"34 in", 34},    {"34 in.", 34}, {"7 doors", 7}, {"- 7", -7},
                 {"7 -", 7},      {"7 .", 7},       {"x 7", 7},    {" ", 0}};
    for (const auto& c : cases) {
        const std::optional<double> value = TypedNumber(c.typed);
        ASSERT_TRUE(value.has_value()) << '"' << c.typed << '"';
        EXPECT_DOUBLE_EQ(*value, c.value) << '"' << c.typed << '"';
    }
}

TEST(TypedNumber, FeetAndInchesAsAShopWritesThem)
{
    // 0x92 is U+2019, the foot mark phones type.
    const struct {
        const char* typed;
        double value;
    } cases[] = {
        {"3'", 36},           {"2'6", 30},           {"2' 6\"", 30},         {"2'-6 1/2\"", 30.5},
        {"7' 1/2\"", 84.5},   {"3ft", 36},           {"3 ft", 36},           {"3 FT", 36},
        {"3 Ft.", 36},        {"2 ft. 6 in.", 30},   {"2ft6in", 30},
        {"2\x92" "6", 30},    {"2 \x92 6\"", 30},    {"2'6''", 30},          {"2' 6 1/2''", 30.5},
        {"2' - 6", 30},       {"2'.5", 24.5},        {"2'6.5", 30.5},        {" 2' 6 ", 30},
        {"1'11 15/16\"", 23.9375}, {"10'", 120},     {"2'0", 24},            {"3' 0 3/4", 36.75},
        {"0'", 0},            {"-2'6", -30},         {"+2'6", 30},           {"002'06", 30},
        {"2' 35-1/2", 59.5},  {"2' 6 in", 30},
        // As a phone types it, and in words.
        {"2\x92 6 1/2\x94", 30.5}, {"2\x92" "6\x94", 30}, {"2 ft 6\x94", 30},     {"2 feet", 24},
        {"2 feet 6 inches", 30},  {"2 Feet 6 Inches", 30},  {"3 FOOT", 36},         {"1 foot 6 inch", 18},
        {"2feet6", 30},           {"2 feet 6 1/2 inches", 30.5}, {"2' 6 1/2 inches", 30.5},
        {"-2 feet 6", -30},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = TypedNumber(c.typed);
        ASSERT_TRUE(value.has_value()) << '"' << c.typed << '"';
        EXPECT_DOUBLE_EQ(*value, c.value) << '"' << c.typed << '"';
    }
    EXPECT_FALSE(std::signbit(*TypedNumber("-0'")));
    const std::string nines(400, '9');
    EXPECT_EQ(TypedNumber(nines + "'"), DBL_MAX);
    EXPECT_EQ(TypedNumber("-" + nines + "' 6"), -DBL_MAX);
}

TEST(TypedNumber, AFootMarkAnywhereElseIsUnreadable)
{
    // Not after a whole number, twice, or with inches that cannot be read.
    for (const char* typed : {"3/4'", "2'6'3", "'6", "'", "ft", "2.5'", ".5'", "2' x", "2'-", "2' -", "2'--6",
                              "2'6'", "2'6 ft", "1 2'", "2 6'", "- 2'", "2'6 1", "2'6/0", "2' 1/2/3", "3 1/2 ft",
                              "2\x92" "6\x92", "2'''", "34 1/2'", "2' '", "x2'", "2'+6", "feet", "2.5 feet",
                              "1/2 foot", "2 feet 6 feet", "2 inches 6 feet", "2 feets", "2 feet x", "2 foot-"})
        EXPECT_FALSE(TypedNumber(typed).has_value()) << '"' << typed << '"';
}

TEST(TypedNumber, AMarkMeansOneThingWhereverItStands)
{
    // An inch mark ends a size: a digit after it begins another number. The
    // point after "ft" is its own ("ft."), blank or none after it; after a
    // blank it could be either, and is not read. None: cannot be read.
    const struct {
        const char* typed;
        std::optional<double> value;
    } cases[] = {
        {"2'6\"3", std::nullopt},     {"2'6in3", std::nullopt},   {"2'6 in 3", std::nullopt},
        {"2'6\x94" "3", std::nullopt}, {"2'6''3", std::nullopt},  {"34\"5", std::nullopt},
        {"34in5", std::nullopt},      {"34.5\" 1", std::nullopt}, {"1/2\"3", std::nullopt},
        {"2''6", std::nullopt},       {"2'' 6", std::nullopt},    {"2\x94" "6", std::nullopt},
        {"2'6\" x3", std::nullopt},
        {"2 ft.6", 30},               {"2 ft. 6", 30},            {"2ft.6", 30},
        {"2 FT.6 IN.", 30},           {"2ft.5", 29},              {"2 ft.-6", 30},
        {"2 ft. .5", 24.5},           {"2 ft 0.5", 24.5},         {"2 ft .5", std::nullopt},
        {"2 ft . 5", std::nullopt},   {"2ft .5", std::nullopt},
        // Marks where they belong read as before.
        {"2'6\"", 30},                {"2'6''", 30},              {"2' 6 in.", 30},
        {"34\"", 34},                 {"2' .5", 24.5},            {"2 feet .5", 24.5},
        {"2 ft", 24},                 {"2 ft.", 24},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedNumber(c.typed), c.value) << '"' << c.typed << '"';
}

TEST(TypedNumber, OneSizeReadsNothingButASize)
{
    // What a box that takes one size reads: as any size box, but for texts
    // that hold more than one size, or something else beside it.
    const struct {
        const char* typed;
        double value;
    } sizes[] = {
        {"48", 48},       {" 34.5 ", 34.5}, {"+34", 34},         {"-.75", -0.75},    {"5.", 5},
        {".125", 0.125},  {"34.5\"", 34.5}, {"34.5 in", 34.5},  {"96 inches", 96},  {"3/4", 0.75},
        {"1/8\"", 0.125}, {"34 1/2", 34.5}, {"35-1/2\"", 35.5}, {"4'", 48},         {"8 ft", 96},
        {"10'", 120},     {"2'6 1/2", 30.5}, {"4'6in", 54},     {"8\x92", 96},      {"-0", 0},
        {"4 ft.", 48},
    };
    for (const auto& c : sizes) {
        const std::optional<double> value = TypedNumber(c.typed, SizeReading::OneSize);
        ASSERT_TRUE(value.has_value()) << '"' << c.typed << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.typed << '"';
        EXPECT_EQ(value, TypedNumber(c.typed)) << '"' << c.typed << '"';
    }
    EXPECT_FALSE(std::signbit(*TypedNumber("-0", SizeReading::OneSize)));
    for (const char* typed : {"48x96", "48X96", "1x8", "1,5", "12-3", "1.2.3", "7 doors", "96 long", "- 7", "+ 7",
                              "--7", "abc", "", "  ", ".", "-", "1e3", "34.5 mm", "34 in x", "x34", "4'6x", "4' x 8'",
                              "4'6,5", "48\"x96\""})
        EXPECT_FALSE(TypedNumber(typed, SizeReading::OneSize).has_value()) << '"' << typed << '"';
}

TEST(TypedNumberBytes, TheBoxTextAsTheReaderTakesIt)
{
    EXPECT_EQ(TypedNumberBytes("2\u2032" "6"), "2\x92" "6");  // the prime, as U+2019
    EXPECT_EQ(TypedNumberBytes("2\u2019" "6"), "2\x92" "6");
    EXPECT_EQ(TypedNumberBytes("2\u2032\u2032"), "2\x92\x92");
    EXPECT_EQ(TypedNumberBytes("34 1/2\""), "34 1/2\"");
    EXPECT_EQ(TypedNumberBytes("\u00e9\u2260"), "\xe9?");  // no byte for the second
    EXPECT_EQ(TypedNumber(TypedNumberBytes("2\u2032 6\"")), 30);
    // The double prime as U+201D, the inch mark phones type.
    EXPECT_EQ(TypedNumberBytes("2\u2032 6\u2033"), "2\x92 6\x94");
    EXPECT_EQ(TypedNumberBytes("6\u201D\u2033\u2034"), "6\x94\x94?");
    EXPECT_EQ(TypedNumber(TypedNumberBytes("2\u2019 6 1/2\u201D")), 30.5);
    EXPECT_EQ(TypedNumber(TypedNumberBytes("34 1/2\u2033")), 34.5);
}

TEST(TypedCount, ANumberWithoutAFootOrAnInchMark)
{
    const struct {
        const char* typed;
        double value;
    } cases[] = {{"2", 2}, {" 3 ", 3}, {"2.5", 2.5}, {"1/2", 0.5}, {"7 doors", 7}, {"12-3", 12}, {"", 0}};
    for (const auto& c : cases) {
        const std::optional<double> value = TypedCount(c.typed);
        ASSERT_TRUE(value.has_value()) << '"' << c.typed << '"';
        EXPECT_DOUBLE_EQ(*value, c.value) << '"' << c.typed << '"';
    }
    for (const char* typed : {"2'", "2\"", "2''", "2 in", "2in", "2IN.", "1/2in", "3ft", "2 FT", "2\x92", "2'6",
                              "'2", "7 1", "1/2/3", "3/0", "2\x94", "2 feet", "2 FOOT", "3 inches", "1/2 Inch"})
        EXPECT_FALSE(TypedCount(typed).has_value()) << '"' << typed << '"';
}

TEST(IsSizeBeingTyped, TextsOnTheirWayToAFractionOrAnInchMark)
{
    for (const char* text : {"7 ", "7 1", "7 1 ", "7 1/", "7 1/2", "35-", "35-1", "3/", "3/ ", "3 /", "3/0",
                             "9.5\"", "9.5 ", "34 15/16''", "34 15/16'", "2 1/4 i", "2 1/4in.", "+1/", "-3/4",
                             "34\"", ".5 in", "34 1/2\x94", "2 inc", "2 inch", "2 inche", "9.5 INCHES"})
        EXPECT_TRUE(IsSizeBeingTyped(text)) << '"' << text << '"';
    for (const char* text : {"", "7", "-7.5", "+", "-", "7x", "1/2/", "7 1/2'x", "3/0 ", "3/0\"", "1.2.3",
                             "7 doors", "2.5 1/4", "12-3-", "1,5", "7 1/2 inchx", "2 ix", "34\x94 x"})
        EXPECT_FALSE(IsSizeBeingTyped(text)) << '"' << text << '"';
}

TEST(IsSizeBeingTyped, TextsOnTheirWayToFeetAndInches)
{
    for (const char* text : {"2'", "2 '", "-2'", "2\x92", "2f", "2 f", "2 ft", "2FT.", "2 ft.6", "2 ft. ", "2'-",
                             "2' - ", "2'6", "2' 6 1/", "2' 6 1/2\"", "2'-6 1/2 in", "2'6'", "2'.5", "2 fe", "2 fee",
                             "2 FEET", "2 fo", "2 foo", "2 foot", "2 feet 6 i", "2 feet 6 inc", "2\x92 6 1/2\x94"})
        EXPECT_TRUE(IsSizeBeingTyped(text)) << '"' << text << '"';
    for (const char* text : {"'", "'6", "2'x", "2'6'3", "2'--", "2 fx", "2'-x", "2' 6 1/2\"x", "2'6 1 2", "2 fex",
                             "2 feetx", "2 fot", "2 feet 6 inchx", "2'6\"3", "2''6", "2 ft .", "2 ft .5"})
        EXPECT_FALSE(IsSizeBeingTyped(text)) << '"' << text << '"';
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
