// The stacked-drawer elevation: the drawing operations of two cabinets worked
// out by hand (on the screen and on the printer), and the rails of each drawer
// case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/stackeddrawer/core/sdelevation.h"
#include "elevation_testing.h"
#include "sdcabinetdata.h"

namespace vlwin {
namespace {

using elevtest::Join;
using elevtest::Lines;
using Input = StackedDrawerElevationInput;

Input TopDrawer()
{
    Input in = sdcabdata::TopDrawerCabinet<Input>();
    in.JobName = "SMITH KITCHEN";
    in.DateText = "12/17/26";
    return in;
}

using elevtest::Screen;

// 6600 / 11 / 12 = 50 units per inch.
ElevationTarget Printer() { return elevtest::Printer(6600, 5100); }

struct Drawn {
    StackedDrawerElevation elevation;
    ElevationVariables vars;
    WorkValues work;
};

Drawn Draw(const Input& in, const ElevationTarget& target, WorkValues work = {})
{
    Drawn d;
    d.work = work;
    const StackedDrawerElevationResult r = DrawStackedDrawerElevation(in, d.vars, d.work, target);
    if (const auto* refused = std::get_if<Refusal>(&r))
        ADD_FAILURE() << "refused: " << refused->text;
    else
        d.elevation = std::get<StackedDrawerElevation>(r);
    return d;
}

// SD1 with a 10" bottom drawer on the screen: 6 units per inch, the 18 x 34.5
// face 108 x 207 centred on (300, 172): x 246 .. 354, y 68.5 .. 275.5. Stiles,
// rails, apron and bottom rail 9 wide, kick 24, top drawer 36, bottom drawer
// 60; the two remaining drawers (28.25 - 22) / 2 - .5 + .5 = 3.125 high: 18.75.
const std::vector<DrawOp> kTopAndBottomOnScreen = Lines({
    {246, 68.5, 354, 68.5},   // top of the frame
    {246, 68.5, 246, 275.5},  // left side
    {354, 68.5, 354, 275.5},  // right side
    {246, 275.5, 354, 275.5}, // floor line
    {255, 68.5, 255, 251.5},  // left stile, down to the kick
    {345, 68.5, 345, 251.5},  // right stile
    {255, 77.5, 345, 77.5},   // apron
    {246, 251.5, 354, 251.5}, // top of the kick
    {255, 242.5, 345, 242.5}, // bottom rail
    // one rail below the first remaining drawer: 77.5 + 36 + 9 + 18.75
    {255, 141.25, 345, 141.25},
    {255, 150.25, 345, 150.25},
    // the rail below the top drawer
    {255, 113.5, 345, 113.5},
    {255, 122.5, 345, 122.5},
    // the rail above the bottom drawer: 275.5 - (9 + 24 + 60 + 9), then + 9
    {255, 173.5, 345, 173.5},
    {255, 182.5, 345, 182.5},
});

TEST(StackedDrawerElevation, TopAndBottomDrawerOnTheScreen)
{
    Input in = TopDrawer();
    in.boxes.BDH = " 10";
    WorkValues before;
    before.DrawerEndLength = 7; // not a value of the drawing
    const Drawn d = Draw(in, Screen(), before);
    EXPECT_EQ(d.elevation.ops, Join({DrawOp::MakeClear()}, kTopAndBottomOnScreen));
    EXPECT_EQ(d.elevation.jobNameCaption, "SMITH KITCHEN");
    EXPECT_EQ(d.elevation.cabinetIdCaption, "SD1");
    EXPECT_EQ(d.elevation.dateCaption, "12/17/26");

    EXPECT_EQ(d.vars.ElevationScale, 6);
    EXPECT_EQ(d.vars.FrameDrawWidth, 108);
    EXPECT_EQ(d.vars.FrameDrawHeight, 207);
    EXPECT_EQ(d.vars.FrameLeft, 246);
    EXPECT_EQ(d.vars.FrameTop, 68.5f);
    EXPECT_EQ(d.vars.FrameRight, 354);
    EXPECT_EQ(d.vars.FrameBottom, 275.5f);

    EXPECT_EQ(d.work.BoxHeight, 29.75f);
    EXPECT_EQ(d.work.DrawerStackHeight, 28.25f);
    EXPECT_EQ(d.work.InsideFrameWidth, 15);
    EXPECT_EQ(d.work.DoorOpeningWidth, 15);
    EXPECT_EQ(d.work.RemainingDrawerBoxHeight, 2.625f);
    EXPECT_EQ(d.work.RemainingDrawerOpeningHeight, 3.125f);
    EXPECT_EQ(d.work.BottomDrawerBoxHeight, 9.5f);
    EXPECT_EQ(d.work.DrawerFrontHeight, 6.75f);
    EXPECT_EQ(d.work.RemainingDrawerFrontHeight, 3.875f);
    EXPECT_EQ(d.work.BottomDrawerFrontHeight, 10.75f);
    EXPECT_EQ(d.work.DoorWidth, 16);
    EXPECT_EQ(d.work.DrawerEndLength, 7);
}

// On the printer, 2.5 drawers without a top or a bottom drawer: a 36 x 36.75
// cabinet, 2" stiles and rails, 3" apron, 1" bottom rail, 4" kick; stack
// 32 - 3 = 29, drawers (29 - (1 + 3)) / 2.5 = 10 high with their clearance.
// At 50 units per inch the 1800 x 1837.5 face is centred on (3300, 2550):
// x 2400 .. 4200, y 1631.25 .. 3468.75. 2.5 - 1 = 1.5 rails are drawn as two.
TEST(StackedDrawerElevation, FractionalCountWithoutTopOrBottomDrawerOnThePrinter)
{
    Input in = TopDrawer();
    sdcabdata::NoTopDrawer(in);
    in.boxes = {"SD2", " 36", " 36.75", " 24", " 0", " 2.5", "", " 2", " 3", " 2", " 1", " 4",
                " .75", " .5"};
    in.ApronHeight = 3;
    const Drawn d = Draw(in, Printer());
    const std::vector<DrawOp> header = {
        DrawOp::MakeText(0, 44, "SMITH KITCHEN"), // (102 - 13) / 2 = 44.5, to the even 44
        DrawOp::MakeText(1, 4, "Cabinet: SD2"),
        DrawOp::MakeText(1, 83, "Date: 12/17/26"),
    };
    const std::vector<DrawOp> lines = Lines({
        {2400, 1631.25, 4200, 1631.25},
        {2400, 1631.25, 2400, 3468.75},
        {4200, 1631.25, 4200, 3468.75},
        {2400, 3468.75, 4200, 3468.75},
        {2500, 1631.25, 2500, 3268.75},
        {4100, 1631.25, 4100, 3268.75},
        {2500, 1781.25, 4100, 1781.25}, // apron: 150
        {2400, 3268.75, 4200, 3268.75}, // kick: 200
        {2500, 3218.75, 4100, 3218.75}, // bottom rail: 50
        {2500, 2281.25, 4100, 2281.25}, // 500 below the apron
        {2500, 2381.25, 4100, 2381.25},
        {2500, 2881.25, 4100, 2881.25},
        {2500, 2981.25, 4100, 2981.25},
    });
    EXPECT_EQ(d.elevation.ops, Join(header, lines));
    EXPECT_EQ(d.vars.ElevationScale, 50);
    EXPECT_EQ(d.work.BoxHeight, 32);
    EXPECT_EQ(d.work.DrawerStackHeight, 29);
    EXPECT_EQ(d.work.InsideFrameWidth, 32);
    EXPECT_EQ(d.work.RemainingDrawerBoxHeight, 9.5f);
    EXPECT_EQ(d.work.RemainingDrawerOpeningHeight, 10);
    EXPECT_EQ(d.work.DrawerFrontHeight, 0.75f);
    EXPECT_EQ(d.work.RemainingDrawerFrontHeight, 10.75f);
    EXPECT_EQ(d.work.BottomDrawerFrontHeight, 1.25f);
    EXPECT_EQ(d.work.DoorWidth, 33);
}

// The rails of each drawer case of a small cabinet on the screen: 36 long,
// 34.75 high (box 30, stack 28 under a 2" apron), 2" stiles and rails, a 1"
// bottom rail and 4" kick, no clearance: the face 216 x 208.5 runs from x 192
// to 408 and y 67.75 to 276.25; stiles end at 204 and 396, the apron's edge is
// at 79.75, the bottom rail's at 246.25.
TEST(StackedDrawerElevation, RailsOfEachDrawerCase)
{
    struct Case {
        const char* name;
        const char* count;
        float topDrawer;
        const char* bottomDrawer;
        std::vector<double> railLines; // y of each rail line after the frame
    };
    const Case cases[] = {
        // One opening between the apron and the bottom rail.
        {"OneDrawer", " 1", 0, "", {}},
        // A 6" top drawer over one drawer: only the rail below the top drawer.
        {"TopDrawerOverOne", " 1", 6, "", {115.75, 127.75}},
        // Over three drawers of (28 - (1 + (6 + 6))) / 3 = 5" (30 units): from
        // 79.75 + 36 + 12 the two rails between them, then the top drawer's.
        {"TopDrawerOverThree", " 3", 6, "", {157.75, 169.75, 199.75, 211.75, 115.75, 127.75}},
        // A top and a bottom drawer with no drawer between: both their rails.
        {"TopAndBottomDrawerOnly", " 1", 6, " 10", {115.75, 127.75, 174.25, 186.25}},
        // A 10" bottom drawer alone, or under one drawer: only the rail above it.
        {"BottomDrawerAlone", " 1", 0, " 10", {174.25, 186.25}},
        {"BottomDrawerUnderOne", " 2", 0, " 10", {174.25, 186.25}},
        // Three equal drawers, (28 - (1 + 4)) / 3 = 7 2/3 high: 46 units.
        {"ThreeDrawers", " 3", 0, "", {125.75, 137.75, 183.75, 195.75}},
        // A bottom drawer height of 0 is no bottom drawer, as an empty box is.
        {"BottomDrawerZero", " 3", 0, " 0", {125.75, 137.75, 183.75, 195.75}},
        // A negative height matches no case: no rails.
        {"NegativeTopDrawer", " 3", -1, "", {}},
        {"NegativeBottomDrawer", " 3", 0, "-2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input in = TopDrawer();
        in.boxes = {"SD3", " 36", " 34.75", " 24", "", c.count, c.bottomDrawer, " 2", " 2", " 2",
                    " 1",  " 4",  " .75",  " .5"};
        in.ApronHeight = 2;
        in.DrawerOpeningHeight = c.topDrawer;
        in.DrawerHeightClearance = 0;
        WorkValues before;
        before.RemainingDrawerBoxHeight = before.RemainingDrawerOpeningHeight = 7;
        before.BottomDrawerBoxHeight = 7;
        const Drawn d = Draw(in, Screen(), before);
        std::vector<DrawOp> expected = Join({DrawOp::MakeClear()},
                                            Lines({
                                                {192, 67.75, 408, 67.75},
                                                {192, 67.75, 192, 276.25},
                                                {408, 67.75, 408, 276.25},
                                                {192, 276.25, 408, 276.25},
                                                {204, 67.75, 204, 252.25},
                                                {396, 67.75, 396, 252.25},
                                                {204, 79.75, 396, 79.75},
                                                {192, 252.25, 408, 252.25},
                                                {204, 246.25, 396, 246.25},
                                            }));
        for (double y : c.railLines) expected.push_back(DrawOp::MakeLine(204, y, 396, y));
        EXPECT_EQ(d.elevation.ops, expected);
        if (std::string(c.name).starts_with("Negative")) {
            // No drawer height of an earlier cabinet is left behind.
            EXPECT_EQ(d.work.RemainingDrawerBoxHeight, 0);
            EXPECT_EQ(d.work.RemainingDrawerOpeningHeight, 0);
            EXPECT_EQ(d.work.BottomDrawerBoxHeight, 0);
        }
    }
}

TEST(StackedDrawerElevation, ScaleByHeightAndLength)
{
    struct Case {
        const char* length;
        const char* height;
        ElevationTarget target;
        int scale;
    };
    ElevationTarget narrowPrinter = Printer();
    narrowPrinter.ScaleWidth = 3432; // 26 units per inch
    ElevationTarget printerAt30 = Printer();
    printerAt30.ScaleWidth = 3960;   // 30 units per inch
    const Case cases[] = {
        {" 73", " 60", Screen(), 6},
        {" 73.5", " 60", Screen(), 3},
        {" 73", " 60.25", Screen(), 3},
        {" 120", " 72", Printer(), 50},
        {" 121", " 72", Printer(), 38},        // 37.5 to the even 38
        {" 120", " 72.5", narrowPrinter, 20},  // 19.5 to the even 20
        {" 121", " 30", printerAt30, 22},      // 22.5 to the even 22
    };
    for (const Case& c : cases) {
        Input in = TopDrawer();
        in.boxes.CABLGTH = c.length;
        in.boxes.CABHGT = c.height;
        const Drawn d = Draw(in, c.target);
        EXPECT_EQ(d.vars.ElevationScale, c.scale) << c.length << " x " << c.height;
    }
    // 73 x 60 on the screen: 438 x 360 centred on (300, 172).
    Input in = TopDrawer();
    in.boxes.CABLGTH = " 73";
    in.boxes.CABHGT = " 60";
    const Drawn d = Draw(in, Screen());
    EXPECT_EQ(d.vars.FrameLeft, 81);
    EXPECT_EQ(d.vars.FrameTop, -8);
    EXPECT_EQ(d.vars.FrameRight, 519);
    EXPECT_EQ(d.vars.FrameBottom, 352);
}

} // namespace
} // namespace vlwin
