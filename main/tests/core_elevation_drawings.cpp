// The lines of each base cabinet type, worked out by hand for a small round
// cabinet (see SmallCabinet): on the screen the scale is 6 and the frame is
// centred on (300, 172), so a 36-inch, 34.5-inch face runs from x 192 to 408
// and y 68.5 to 275.5; the top of the kick is at 251.5, the upper edge of the
// bottom rail at 245.5, the lower edge of the apron at 86.5 and the drawer
// rail at 122.5 / 134.5.

#include <gtest/gtest.h>

#include "elevation_testing.h"
#include "namedcases.h"

namespace vlwin {
namespace {

using elevtest::Draw;
using elevtest::Join;
using elevtest::Lines;
using elevtest::OnlyLines;
using elevtest::Screen;
using elevtest::SmallCabinet;

const std::vector<DrawOp> kClear = {DrawOp::MakeClear()};

// "S", "SS" and "SC" share one drawing. Door opening (36 - 4 - 2) / 2 = 15,
// drawn 90 wide; the center stile stands at 204 + 90 = 294 .. 306.
const std::vector<DrawOp> kStandard = Lines({
    {192, 68.5, 408, 68.5},   // top edge
    {192, 68.5, 192, 275.5},  // left end
    {408, 68.5, 408, 275.5},  // right end
    {192, 275.5, 408, 275.5}, // floor line
    {204, 68.5, 204, 251.5},  // left stile
    {396, 68.5, 396, 251.5},  // right stile
    {204, 86.5, 396, 86.5},   // apron
    {192, 251.5, 408, 251.5}, // top of the kick
    {204, 245.5, 396, 245.5}, // bottom rail
    {294, 86.5, 294, 245.5},  // center stile 1
    {306, 86.5, 306, 245.5},
    {204, 122.5, 294, 122.5}, // rail under drawer opening 0
    {204, 134.5, 294, 134.5},
    {306, 122.5, 396, 122.5}, // rail under drawer opening 1, to the right stile
    {306, 134.5, 396, 134.5},
});

class ElevationStandardTypes : public ::testing::TestWithParam<const char*> {};

TEST_P(ElevationStandardTypes, ScreenDrawingMatchesHandTable)
{
    const auto d = Draw(SmallCabinet(GetParam()), Screen());
    EXPECT_EQ(d.elevation.ops, Join(kClear, kStandard));
    EXPECT_EQ(d.work.DoorOpeningWidth, 15.0f);
    EXPECT_EQ(d.vars.ElevationScale, 6);
    EXPECT_EQ(d.vars.FrameLeft, 192.0f);
    EXPECT_EQ(d.vars.FrameTop, 68.5f);
    EXPECT_EQ(d.vars.FrameRight, 408.0f);
    EXPECT_EQ(d.vars.FrameBottom, 275.5f);
    EXPECT_EQ(d.vars.CenterStileIndex, 1);
    EXPECT_EQ(d.vars.DrawerOpeningIndex, 2);
    EXPECT_EQ(d.elevation.cornerDepthText, "0");
}

INSTANTIATE_TEST_SUITE_P(Types, ElevationStandardTypes, ::testing::Values("S", "SS", "SC"));

TEST(ElevationStandard, PrinterPageWithHeader)
{
    // ScaleWidth 6336 gives 6336 / 11 / 12 = 48; the page is 6336 x 4800, so
    // the frame is 1728 x 1656 centred on (3168, 2400): 2304..4032, 1572..3228.
    // Stiles 96, apron 144, drawer opening 288, kick 192, bottom rail 48,
    // door opening 720.
    const auto d = Draw(SmallCabinet("S"), elevtest::Printer());
    const std::vector<DrawOp> expected = Join(
        {
            // "SMITH KITCHEN" has 13 characters: (102 - 13) / 2 = 44.5 -> 44.
            DrawOp::MakeText(0, 44, "SMITH KITCHEN"),
            DrawOp::MakeText(1, 4, "Cabinet: B1"),
            DrawOp::MakeText(1, 83, "Date: 12/17/2026"),
        },
        Lines({
            {2304, 1572, 4032, 1572},
            {2304, 1572, 2304, 3228},
            {4032, 1572, 4032, 3228},
            {2304, 3228, 4032, 3228},
            {2400, 1572, 2400, 3036},
            {3936, 1572, 3936, 3036},
            {2400, 1716, 3936, 1716},
            {2304, 3036, 4032, 3036},
            {2400, 2988, 3936, 2988},
            {3120, 1716, 3120, 2988},
            {3216, 1716, 3216, 2988},
            {2400, 2004, 3120, 2004},
            {2400, 2100, 3120, 2100},
            {3216, 2004, 3936, 2004},
            {3216, 2100, 3936, 2100},
        }));
    EXPECT_EQ(d.elevation.ops, expected);
    EXPECT_EQ(d.vars.ElevationScale, 48);
}

TEST(ElevationStandard, NoDrawerOpeningNoRails)
{
    auto in = SmallCabinet("S");
    in.DrawerOpeningHeight = 0;
    const auto d = Draw(in, Screen());
    EXPECT_EQ(OnlyLines(d.elevation.ops),
              std::vector<DrawOp>(kStandard.begin(), kStandard.begin() + 11));
}

TEST(ElevationStandard, FractionalAndNegativeOpeningCounts)
{
    // N = 2.5: one center stile (v = 0 <= 0.5), and the rail loop ends at
    // N - 1 = 1.5 rounded to 2: three rail pairs, none ending at the stile.
    auto in = SmallCabinet("S");
    in.boxes.NUMOPENS = "2.5";
    EXPECT_EQ(OnlyLines(Draw(in, Screen()).elevation.ops).size(), 9u + 2 + 6);

    // A negative count: the outline only.
    in.boxes.NUMOPENS = "-2";
    EXPECT_EQ(OnlyLines(Draw(in, Screen()).elevation.ops),
              std::vector<DrawOp>(kStandard.begin(), kStandard.begin() + 9));
}

TEST(ElevationStandard, CountersOfStilesAndRails)
{
    // The center stiles counted are those drawn: one fewer than the whole
    // openings. The rail pairs run to N - 1 rounded halves to even.
    const struct { const char* openings; std::int16_t stiles, railPairs; } cases[] = {
        {"1", 7, 1}, {"1.5", 7, 1}, {"2", 1, 2}, {"2.5", 1, 3}, {"3.5", 2, 3}, {"4", 3, 4}, {"-2", 7, 0},
    };
    for (const auto& c : cases) {
        auto in = SmallCabinet("S");
        in.boxes.NUMOPENS = c.openings;
        ElevationVariables vars;
        vars.CenterStileIndex = 7; // fewer than 2 openings leave it as it was
        BaseWorkValues work;
        ASSERT_TRUE(std::holds_alternative<BaseElevation>(DrawBaseElevation(in, vars, work, Screen())));
        EXPECT_EQ(vars.CenterStileIndex, c.stiles) << c.openings;
        EXPECT_EQ(vars.DrawerOpeningIndex, c.railPairs) << c.openings;
    }
    const std::pair<double, std::int16_t> counts[] = {
        {0, 0}, {1, 0}, {1.99, 0}, {2, 1}, {2.5, 1}, {3, 2}, {-3, 0}, {32767, 32766}};
    for (const auto& [openings, stiles] : counts)
        EXPECT_EQ(CenterStileCount(openings), stiles) << openings;
}

// The types with a corner or a blind end on one side, placed at the right and
// at the left: each drawing line by line, the door opening, the placement
// kept, and what CCDPTH must show ("0" for a corner cabinet, left alone for
// the blind ends).
struct PlacedCabinet {
    const char* name;
    const char* type;
    orbeny::Side side;
    float doorOpeningWidth;
    const char* cornerDepthText;
    std::vector<DrawOp> lines;
};

const PlacedCabinet kPlacedCabinets[] = {
    // "C": corner stile 3 (18 drawn), kick return 3 (18 drawn); door opening
    // (36 - 2 - 3 - 2) / 2 = 14.5, drawn 87.
    {"CornerRight", "C", orbeny::Side::Right, 14.5f, "0",
     Lines({
         {192, 68.5, 408, 68.5},
         {192, 68.5, 192, 275.5},
         {408, 68.5, 408, 251.5},
         {192, 275.5, 426, 275.5},
         {204, 68.5, 204, 251.5},
         {390, 86.5, 390, 245.5},
         {204, 86.5, 408, 86.5},
         {192, 251.5, 426, 251.5},
         {426, 251.5, 426, 275.5},
         {204, 245.5, 408, 245.5},
         {291, 86.5, 291, 245.5},
         {303, 86.5, 303, 245.5},
         {204, 122.5, 291, 122.5},
         {204, 134.5, 291, 134.5},
         {303, 122.5, 390, 122.5},
         {303, 134.5, 390, 134.5},
     })},
    {"CornerLeft", "C", orbeny::Side::Left, 14.5f, "0",
     Lines({
         {192, 68.5, 408, 68.5},
         {192, 68.5, 192, 251.5},
         {408, 68.5, 408, 275.5},
         {174, 275.5, 408, 275.5},
         {210, 86.5, 210, 245.5},
         {396, 68.5, 396, 251.5},
         {192, 86.5, 396, 86.5},
         {174, 251.5, 408, 251.5},
         {174, 251.5, 174, 275.5},
         {192, 245.5, 396, 245.5},
         {297, 86.5, 297, 245.5},
         {309, 86.5, 309, 245.5},
         {210, 122.5, 297, 122.5},
         {210, 134.5, 297, 134.5},
         {309, 122.5, 396, 122.5},
         {309, 134.5, 396, 134.5},
     })},
    // "BE": 36.5 long, drawn over 36 (216 wide, 192..408); corner cabinet depth
    // 12 (72 drawn), blind allowance 18, corner stile 18; door opening
    // (36 - 2 - 12 - 3 - 2) / 2 = 8.5, drawn 51.
    {"BlindEndRight", "BE", orbeny::Side::Right, 8.5f, "",
     Lines({
         {192, 68.5, 408, 68.5},
         {192, 68.5, 192, 275.5},
         {408, 68.5, 408, 275.5},
         {192, 275.5, 408, 275.5},
         {192, 251.5, 408, 251.5},
         {204, 68.5, 204, 251.5},
         {204, 86.5, 408, 86.5},
         {396, 86.5, 396, 245.5},
         {354, 86.5, 354, 245.5},
         {318, 86.5, 318, 245.5},
         {354, 245.5, 396, 245.5},
         {204, 245.5, 408, 245.5},
         {255, 86.5, 255, 245.5},
         {267, 86.5, 267, 245.5},
         {204, 122.5, 255, 122.5},
         {204, 134.5, 255, 134.5},
         {267, 122.5, 318, 122.5},
         {267, 134.5, 318, 134.5},
     })},
    {"BlindEndLeft", "BE", orbeny::Side::Left, 8.5f, "",
     Lines({
         {192, 68.5, 408, 68.5},
         {192, 68.5, 192, 275.5},
         {408, 68.5, 408, 275.5},
         {192, 275.5, 408, 275.5},
         {192, 251.5, 408, 251.5},
         {396, 68.5, 396, 251.5},
         {192, 86.5, 396, 86.5},
         {204, 86.5, 204, 245.5},
         {246, 86.5, 246, 245.5},
         {282, 86.5, 282, 245.5},
         {204, 245.5, 246, 245.5},
         {192, 245.5, 396, 245.5},
         {333, 86.5, 333, 245.5},
         {345, 86.5, 345, 245.5},
         {282, 122.5, 333, 122.5},
         {282, 134.5, 333, 134.5},
         {345, 122.5, 396, 122.5},
         {345, 134.5, 396, 134.5},
     })},
    // "CBE": frame 192..408 as for "BE"; door opening (36 - 12 - 6 - 2) / 2 = 8,
    // drawn 48; blind allowance 18, corner stile 18, kick return 18.
    {"CornerBlindEndRight", "CBE", orbeny::Side::Right, 8.0f, "",
     Lines({
         {192, 68.5, 408, 68.5},
         {192, 68.5, 192, 275.5},
         {408, 68.5, 408, 251.5},
         {192, 275.5, 426, 275.5},
         {390, 86.5, 390, 245.5},
         {204, 86.5, 204, 245.5},
         {192, 86.5, 408, 86.5},
         {246, 86.5, 246, 245.5},
         {282, 86.5, 282, 245.5},
         {204, 245.5, 246, 245.5},
         {192, 251.5, 426, 251.5},
         {426, 251.5, 426, 275.5},
         {192, 245.5, 408, 245.5},
         {330, 86.5, 330, 245.5},
         {342, 86.5, 342, 245.5},
         {282, 122.5, 330, 122.5},
         {282, 134.5, 330, 134.5},
         {342, 122.5, 390, 122.5},
         {342, 134.5, 390, 134.5},
     })},
    {"CornerBlindEndLeft", "CBE", orbeny::Side::Left, 8.0f, "",
     Lines({
         {192, 68.5, 408, 68.5},
         {192, 68.5, 192, 251.5},
         {408, 68.5, 408, 275.5},
         {174, 275.5, 408, 275.5},
         {210, 86.5, 210, 245.5},
         {396, 86.5, 396, 245.5},
         {192, 86.5, 408, 86.5},
         {318, 86.5, 318, 245.5},
         {354, 86.5, 354, 245.5},
         {354, 245.5, 396, 245.5},
         {174, 251.5, 408, 251.5},
         {174, 251.5, 174, 275.5},
         {192, 245.5, 408, 245.5},
         {258, 86.5, 258, 245.5},
         {270, 86.5, 270, 245.5},
         {210, 122.5, 258, 122.5},
         {210, 134.5, 258, 134.5},
         {270, 122.5, 318, 122.5},
         {270, 134.5, 318, 134.5},
     })},
};

class ElevationPlacedTypes : public ::testing::TestWithParam<PlacedCabinet> {};

TEST_P(ElevationPlacedTypes, ScreenDrawingMatchesHandTable)
{
    const PlacedCabinet& c = GetParam();
    auto in = SmallCabinet(c.type);
    in.RIGHTCHECK = c.side == orbeny::Side::Right;
    in.LEFTCHECK = c.side == orbeny::Side::Left;
    const auto d = Draw(in, Screen());
    EXPECT_EQ(d.elevation.ops, Join(kClear, c.lines));
    EXPECT_EQ(d.work.DoorOpeningWidth, c.doorOpeningWidth);
    EXPECT_EQ(d.vars.ElevationPlacement, c.side);
    EXPECT_EQ(d.elevation.cornerDepthText, c.cornerDepthText);
}

INSTANTIATE_TEST_SUITE_P(RightAndLeft, ElevationPlacedTypes, ::testing::ValuesIn(kPlacedCabinets),
                         namedcases::ByName{});

TEST(ElevationCornerBlindEnd, LoadedTypeCodeCBDrawsAsCornerBlindEnd)
{
    // A saved corner/blind-end cabinet comes back with the type "CB".
    auto in = SmallCabinet("CBE");
    in.RIGHTCHECK = true;
    auto loaded = in;
    loaded.CabinetType = orbeny::CabinetType::CornerBlindEnd;
    EXPECT_EQ(Draw(loaded, Screen()).elevation.ops, Draw(in, Screen()).elevation.ops);
}

// "OC": screen scale 6; left face 36 deep side -> 216 wide centred on 150
// (42..258), right face 24 -> 144 wide centred on 450 (378..522); kick
// return 18.
const std::vector<DrawOp> kOutsideCorner = Lines({
    {42, 68.5, 258, 68.5},
    {54, 68.5, 54, 251.5},
    {246, 68.5, 246, 251.5},
    {54, 86.5, 246, 86.5},
    {42, 251.5, 258, 251.5},
    {42, 68.5, 42, 275.5},
    {258, 68.5, 258, 251.5},
    {42, 275.5, 240, 275.5},
    {240, 251.5, 240, 275.5},
    {54, 122.5, 246, 122.5},
    {54, 134.5, 246, 134.5},
    {54, 245.5, 246, 245.5},
    {378, 68.5, 522, 68.5},
    {390, 68.5, 390, 251.5},
    {510, 68.5, 510, 251.5},
    {390, 86.5, 510, 86.5},
    {378, 251.5, 522, 251.5},
    {378, 68.5, 378, 251.5},
    {522, 68.5, 522, 275.5},
    {396, 275.5, 522, 275.5},
    {396, 251.5, 396, 275.5},
    {390, 122.5, 510, 122.5},
    {390, 134.5, 510, 134.5},
    {390, 245.5, 510, 245.5},
});

TEST(ElevationOutsideCorner, ScreenDrawingWithCaptions)
{
    auto in = SmallCabinet("OC");
    const auto d = Draw(in, Screen());
    EXPECT_EQ(d.elevation.ops,
              Join(Join(kClear, {DrawOp::MakeText(1, 20, "LEFT FACE"),
                                 DrawOp::MakeText(1, 70, "RIGHT FACE")}),
                   kOutsideCorner));
    EXPECT_EQ(d.vars.LeftSideDrawDepth, 144.0f);
    EXPECT_EQ(d.vars.RightSideDrawDepth, 216.0f);
    EXPECT_EQ(d.elevation.cornerDepthText, "0");

    // The drawer position does not change the drawing.
    in.boxes.CABLGTH = "R";
    EXPECT_EQ(Draw(in, Screen()).elevation.ops, d.elevation.ops);
}

TEST(ElevationOutsideCorner, RailDrawnWithoutDrawerOpening)
{
    // Kept as the drawing has it: with no drawer opening the rail's lower
    // edges still stand, 12 below the apron.
    auto in = SmallCabinet("OC");
    in.DrawerOpeningHeight = 0;
    const auto lines = OnlyLines(Draw(in, Screen()).elevation.ops);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[9], DrawOp::MakeLine(54, 86.5, 246, 86.5));
    EXPECT_EQ(lines[10], DrawOp::MakeLine(54, 98.5, 246, 98.5));
}

TEST(ElevationOutsideCorner, PrinterCaptionsFollowHeader)
{
    // ScaleWidth 3300 gives 25; the page 3300 x 2550.
    const auto d = Draw(SmallCabinet("OC"), elevtest::Printer(3300, 2550));
    ASSERT_GE(d.elevation.ops.size(), 5u);
    const std::vector<DrawOp> head(d.elevation.ops.begin(), d.elevation.ops.begin() + 5);
    EXPECT_EQ(head, (std::vector<DrawOp>{
                        DrawOp::MakeText(0, 44, "SMITH KITCHEN"),
                        DrawOp::MakeText(1, 4, "Cabinet: B1"),
                        DrawOp::MakeText(1, 83, "Date: 12/17/2026"),
                        DrawOp::MakeText(3, 20, "LEFT FACE"),
                        DrawOp::MakeText(3, 70, "RIGHT FACE"),
                    }));
    // Left face 36 x 25 = 900 wide centred on 825; right 600 wide on 2475;
    // height 862.5 centred on 1275.
    const auto lines = OnlyLines(d.elevation.ops);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], DrawOp::MakeLine(375, 843.75, 1275, 843.75));
    EXPECT_EQ(lines[12], DrawOp::MakeLine(2175, 843.75, 2775, 843.75));
    EXPECT_EQ(lines[18], DrawOp::MakeLine(2775, 843.75, 2775, 1706.25));
}

// ---- the screen picture ---------------------------------------------------------

// The picture box: 599 x 347 pixels.
constexpr double kPictureWidth = 599;
constexpr double kPictureHeight = 347;

// A 73 x 60 cabinet keeps the screen scale 6: a 438 x 360 frame centred on
// (300, 172) runs from y -8 to 352, past both edges of the picture. Drawn
// smaller about (300, 172) until its top is 2 pixels below the picture's top,
// by 170 / 180 = 17/18: x 81, 93, 294, 306, 507, 519 become 93 1/6, 104.5,
// 294 1/3, 305 2/3, 495.5, 506 5/6; y -8, 10, 46, 58, 322, 328, 352 become 2,
// 19, 53, 64 1/3, 313 2/3, 319 1/3, 342.
TEST(ElevationPicture, CabinetTooLargeForItsScaleIsDrawnWholeAndSmaller)
{
    auto in = SmallCabinet("S");
    in.boxes.CABLGTH = "73";
    in.boxes.CABHGT = "60";
    const auto d = Draw(in, Screen());
    ASSERT_EQ(d.vars.ElevationScale, 6);
    ASSERT_EQ(d.vars.FrameTop, -8.0f);
    ASSERT_EQ(d.vars.FrameBottom, 352.0f);

    const double l = 93 + 1.0 / 6, r = 506 + 5.0 / 6, cs1 = 294 + 1.0 / 3, cs2 = 305 + 2.0 / 3;
    const double kick = 319 + 1.0 / 3, rail = 313 + 2.0 / 3, drawerRail = 64 + 1.0 / 3;
    const auto fitted = FitToPicture(d.elevation.ops, kPictureWidth, kPictureHeight);
    EXPECT_EQ(fitted, Join(kClear, Lines({
                                       {l, 2, r, 2},             // top edge
                                       {l, 2, l, 342},           // left end
                                       {r, 2, r, 342},           // right end
                                       {l, 342, r, 342},         // floor line
                                       {104.5, 2, 104.5, kick},  // left stile
                                       {495.5, 2, 495.5, kick},  // right stile
                                       {104.5, 19, 495.5, 19},   // apron
                                       {l, kick, r, kick},       // top of the kick
                                       {104.5, rail, 495.5, rail}, // bottom rail
                                       {cs1, 19, cs1, rail},     // center stile
                                       {cs2, 19, cs2, rail},
                                       {104.5, 53, cs1, 53},     // drawer rails
                                       {104.5, drawerRail, cs1, drawerRail},
                                       {cs2, 53, 495.5, 53},
                                       {cs2, drawerRail, 495.5, drawerRail},
                                   })));
    for (const DrawOp& op : OnlyLines(fitted))
        for (const auto& [x, y] : {std::pair(op.x1, op.y1), std::pair(op.x2, op.y2)}) {
            EXPECT_TRUE(x >= 0 && x <= kPictureWidth - 1) << x;
            EXPECT_TRUE(y >= 0 && y <= kPictureHeight - 1) << y;
        }
}

TEST(ElevationPicture, DrawingThatFitsIsLeftAsItIs)
{
    // 72 x 57 at scale 6: 432 x 342, from y 1 to 343, inside the picture.
    auto nearlyFull = SmallCabinet("S");
    nearlyFull.boxes.CABLGTH = "72";
    nearlyFull.boxes.CABHGT = "57";
    for (const ElevationInput& in : {SmallCabinet("S"), SmallCabinet("OC"), nearlyFull}) {
        const auto ops = Draw(in, Screen()).elevation.ops;
        EXPECT_EQ(FitToPicture(ops, kPictureWidth, kPictureHeight), ops) << orbeny::StoredTypeCode(in.CabinetType) << " " << in.boxes.CABHGT;
    }
}

} // namespace
} // namespace vlwin
