// Stacked-drawer cut lists: golden lists worked out by hand for the four
// drawer cases, a fractional count and a custom start, and the work values of
// the worked example.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "main/frame/core/cabinetsetup.h"
#include "main/stackeddrawer/core/sdcutlist.h"
#include "basecabinetdata.h"
#include "sdcabinetdata.h"
#include "namedcases.h"

namespace vlwin {
namespace {

using basecabdata::Row;
using Input = StackedDrawerCutListInput;

Input TopDrawer() { return sdcabdata::TopDrawerCabinet<Input>(); }

StackedDrawerCutList List(const Input& in, WorkValues& work)
{
    const StackedDrawerCutListResult result = ProduceStackedDrawerCutList(in, work);
    if (const auto* refused = std::get_if<CutListRefusal>(&result)) {
        ADD_FAILURE() << "refused: " << refused->refusal.text;
        return {};
    }
    return std::get<StackedDrawerCutList>(result);
}

std::vector<std::string> Lines(const Input& in)
{
    WorkValues work;
    return List(in, work).lines;
}

// Case 1, the worked example: box 34.5 - (4 + .75) = 29.75, stack 28.25;
// remaining drawers (28.25 - (1.5 + (4.5 + 6))) / 3 - .5 = 4.9166665 (4 29/32),
// fronts 4.9166665 + .5 + .75 = 6.1666665 (6 5/32); ends 24 - .75 = 23.25 and
// 34.5 - .75 = 33.75; kick board (1.5 - .75) + 4 = 4.75; back 33.75 - 4.75 =
// 29 by 16.5 + 1 = 17.5; frame 18 - 3 = 15; drawer ends 15 - 2 = 13, bottoms
// 13.4375 by 21 - (1 - .4375) = 20.4375; runner supports 24 - .75 - .75 - .25.
const std::vector<std::string> kTopDrawerList = {
    "         2      23 1/4       X    33 3/4       Ends",
    "         8      3 1/2        X    22 1/4       Runner Supports",
    "         1      4 3/4        X    18           Kick",
    "         1      4 3/4        X    16 1/2       Bottom Brace",
    "         1      3 1/2        X    16 1/2       Nailer",
    "         3      3 1/2        X    16 1/2       Back Braces",
    "         1      29           X    17 1/2       Back",
    "",
    "         2      1 1/2        X    29 3/4       Stile",
    "         1      1 1/2        X    15           Apron",
    "         1      1 1/2        X    15           Bottom Rail",
    "         3      1 1/2        X    15           Rail(s)",
    "",
    "         2      5 1/2        X    21           Drawer Sides",
    "         2      5 1/2        X    13           Drawer Ends",
    "         6      4 29/32      X    21           Drawer Sides",
    "         6      4 29/32      X    13           Drawer Ends",
    "         4      13 7/16      X    20 7/16      Drawer Bottom(s)",
    "",
    "         1      6 3/4        X    16           Drawer Front",
    "         3      6 5/32       X    16           Drawer Front(s)",
    "",
    "         2     3             X    22 1/4       Top Supports",
};

// The box and face-frame rows of SD1 that the cases below share.
std::vector<std::string> FrameRows(bool nailer)
{
    std::vector<std::string> rows = {
        Row("2     ", " 23 1/4 ", " 33 3/4 ", "Ends"),
        Row("6     ", " 3 1/2 ", " 22 1/4 ", "Runner Supports"),
        Row("1     ", " 4 3/4 ", " 18", "Kick"),
        Row("1     ", " 4 3/4 ", " 16 1/2 ", "Bottom Brace"),
        Row("3     ", " 3 1/2 ", " 16 1/2 ", "Back Braces"),
        Row("1     ", " 29", " 17 1/2 ", "Back"),
        "",
        Row("2     ", " 1 1/2 ", " 29 3/4 ", "Stile"),
        Row("1     ", " 1 1/2 ", " 15", "Apron"),
        Row("1     ", " 1 1/2 ", " 15", "Bottom Rail"),
        Row("3     ", " 1 1/2 ", " 15", "Rail(s)"),
        "",
    };
    if (nailer) {
        rows[1] = Row("8     ", " 3 1/2 ", " 22 1/4 ", "Runner Supports");
        rows.insert(rows.begin() + 4, Row("1     ", " 3 1/2 ", " 16 1/2 ", "Nailer"));
    }
    return rows;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ListCase {
    const char* name;
    std::function<Input()> input;
    std::vector<std::string> lines;
    const char* remainingOpeningText;
};

const std::vector<ListCase>& ListCases()
{
    static const std::vector<ListCase> cases = {
        {"TopDrawerOnly", TopDrawer, kTopDrawerList, " 5 13/32 "},
        // Case 3, a 10" bottom drawer: (28.25 - (10 + (4.5 + (1.5 + 6)))) / 2 - .5
        // = 2.625 for the two others, 9.5 for the bottom drawer's box; fronts
        // 2.625 + 1.25 = 3.875 and 9.5 + 1.25 = 10.75.
        {"TopAndBottomDrawer",
         [] {
             Input in = TopDrawer();
             in.boxes.BDH = " 10";
             return in;
         },
         Join(FrameRows(true),
              {
                  Row("2     ", " 5 1/2 ", " 21", "Drawer Sides"),
                  Row("2     ", " 5 1/2 ", " 13", "Drawer Ends"),
                  Row("4     ", " 2 5/8 ", " 21", "Drawer Sides"),
                  Row("4     ", " 2 5/8 ", " 13", "Drawer Ends"),
                  Row("2     ", " 9 1/2 ", " 21", "Drawer Sides"),
                  Row("2     ", " 9 1/2 ", " 13", "Drawer Ends"),
                  Row("4     ", " 13 7/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
                  "",
                  Row("1     ", " 6 3/4 ", " 16", "Drawer Front"),
                  Row("2     ", " 3 7/8 ", " 16", "Drawer Front(s)"),
                  Row("1     ", " 10 3/4 ", " 16", "Drawer Front"),
                  "",
                  Row("2     ", "3", " 22 1/4 ", "Top Supports"),
              }),
         " 3 1/8 "},
        // Case 2: (28.25 - (10 + (3 + 1.5))) / 2 - .5 = 6.375, fronts 7.625 and
        // 10.75. Without a top drawer: 2 x 3 runner supports, no nailer.
        {"BottomDrawerOnly",
         [] {
             Input in = TopDrawer();
             sdcabdata::NoTopDrawer(in);
             in.boxes.BDH = " 10";
             return in;
         },
         Join(FrameRows(false),
              {
                  Row("4     ", " 6 3/8 ", " 21", "Drawer Sides"),
                  Row("4     ", " 6 3/8 ", " 13", "Drawer Ends"),
                  Row("2     ", " 9 1/2 ", " 21", "Drawer Sides"),
                  Row("2     ", " 9 1/2 ", " 13", "Drawer Ends"),
                  Row("3     ", " 13 7/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
                  "",
                  Row("2     ", " 7 5/8 ", " 16", "Drawer Front(s)"),
                  Row("1     ", " 10 3/4 ", " 16", "Drawer Front"),
                  "",
                  Row("2     ", "3", " 22 1/4 ", "Top Supports"),
              }),
         " 6 7/8 "},
        // Case 4, four drawers, a 3/4" stile no wider than the box: runner
        // supports 2 x 4 all the same, no back braces. (28.25 - (1.5 + 4.5)) / 4
        // - .5 = 5.0625; frame 18 - 1.5 = 16.5, drawer ends 14.5, bottoms
        // 14.9375; fronts 5.0625 + 1.25 = 6.3125 by 16.5 + 1 = 17.5.
        {"NeitherDrawer",
         [] {
             Input in = TopDrawer();
             sdcabdata::NoTopDrawer(in);
             in.boxes.BDH = " 0";
             in.boxes.NUMOPENS = " 4";
             in.boxes.SWIDTH = " .75";
             return in;
         },
         {
             Row("2     ", " 23 1/4 ", " 33 3/4 ", "Ends"),
             Row("8     ", " 3 1/2 ", " 22 1/4 ", "Runner Supports"),
             Row("1     ", " 4 3/4 ", " 18", "Kick"),
             Row("1     ", " 4 3/4 ", " 16 1/2 ", "Bottom Brace"),
             Row("1     ", " 29", " 17 1/2 ", "Back"),
             "",
             Row("2     ", " 3/4 ", " 29 3/4 ", "Stile"),
             Row("1     ", " 1 1/2 ", " 16 1/2 ", "Apron"),
             Row("1     ", " 1 1/2 ", " 16 1/2 ", "Bottom Rail"),
             Row("4     ", " 1 1/2 ", " 16 1/2 ", "Rail(s)"),
             "",
             Row("8     ", " 5 1/16 ", " 21", "Drawer Sides"),
             Row("8     ", " 5 1/16 ", " 14 1/2 ", "Drawer Ends"),
             Row("4     ", " 14 15/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
             "",
             Row("4     ", " 6 5/16 ", " 17 1/2 ", "Drawer Front(s)"),
             "",
             Row("2     ", "3", " 22 1/4 ", "Top Supports"),
         },
         " 5 9/16 "},
        // Case 1 with 2.5 drawers and no back: (28.25 - (1.5 + (3.75 + 6))) / 2.5
        // - .5 = 6.3, a single just above (6 19/64); fronts 7.55 (7 35/64);
        // counts 7, 2.5, 5, 3.5; runner supports 24 - .75 - .75 = 22.5.
        {"FractionalCount",
         [] {
             Input in = TopDrawer();
             in.boxes.NUMOPENS = " 2.5";
             in.BackThickness = 0;
             return in;
         },
         {
             Row("2     ", " 23 1/4 ", " 33 3/4 ", "Ends"),
             Row("7     ", " 3 1/2 ", " 22 1/2 ", "Runner Supports"),
             Row("1     ", " 4 3/4 ", " 18", "Kick"),
             Row("1     ", " 4 3/4 ", " 16 1/2 ", "Bottom Brace"),
             Row("1     ", " 3 1/2 ", " 16 1/2 ", "Nailer"),
             Row("2.5   ", " 3 1/2 ", " 16 1/2 ", "Back Braces"),
             "",
             Row("2     ", " 1 1/2 ", " 29 3/4 ", "Stile"),
             Row("1     ", " 1 1/2 ", " 15", "Apron"),
             Row("1     ", " 1 1/2 ", " 15", "Bottom Rail"),
             Row("2.5   ", " 1 1/2 ", " 15", "Rail(s)"),
             "",
             Row("2     ", " 5 1/2 ", " 21", "Drawer Sides"),
             Row("2     ", " 5 1/2 ", " 13", "Drawer Ends"),
             Row("5     ", " 6 19/64 ", " 21", "Drawer Sides"),
             Row("5     ", " 6 19/64 ", " 13", "Drawer Ends"),
             Row("3.5   ", " 13 7/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
             "",
             Row("1     ", " 6 3/4 ", " 16", "Drawer Front"),
             Row("2.5   ", " 7 35/64 ", " 16", "Drawer Front(s)"),
             "",
             Row("2     ", "3", " 22 1/2 ", "Top Supports"),
         },
         " 6 51/64 "},
    };
    return cases;
}

class StackedDrawerLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(StackedDrawerLists, LinesAndOpeningTextMatchTheHandWorkedList)
{
    const ListCase& c = GetParam();
    WorkValues work;
    const StackedDrawerCutList list = List(c.input(), work);
    EXPECT_EQ(list.lines, c.lines);
    EXPECT_EQ(work.RemainingDrawerOpeningText, c.remainingOpeningText);
    EXPECT_EQ(list.jobName, "");
    EXPECT_EQ(list.cabinetId, "SD1");
}

INSTANTIATE_TEST_SUITE_P(Cases, StackedDrawerLists, ::testing::ValuesIn(ListCases()),
                         namedcases::ByName{});

// A custom start: every box typed, the shop's values without a box taken as
// ACCEPT's custom path takes them. 30" long, 36" high, 22" deep, a 5" top
// drawer, two remaining drawers of which a 12" bottom drawer, a 3/4" stile no
// wider than the box (no runner supports, no back braces), a 2" apron, a rail
// of 1.2345678 kept to the digit, no bottom rail (no row, the bottom front
// without its lower overlay), a 3 1/2" kick, and a back let in between the
// ends (overlay = box material: the ends are shorter by the back).
TEST(StackedDrawerLists, CustomStartWithEveryBoxTyped)
{
    orbeny::CabinetFileRecord shop;
    shop.CounterTopThickness = 0.75f;
    shop.FaceMaterialThickness = 0.75f;
    shop.BackThickness = 0.25f;
    shop.BackOverlayEnds = 0.75f;
    shop.DrawerBoxDepth = 18;
    shop.DrawerMaterialThickness = 0.5f;
    shop.DrawerSideClearance = 1;
    shop.DrawerHeightClearance = 0.5f;
    shop.DrawerFrontOverlayTop = 0.375f;
    shop.DrawerFrontOverlayBottom = 0.375f;
    shop.NailerHeight = 3.5f;
    shop.CabinetHeight = 99;      // has a box: not taken on the custom path
    shop.ApronHeight = 99;
    ProgramState state;
    state.CabinetOrientation = orbeny::Orientation::Base;
    state.CabinetType = orbeny::CabinetType::StackedDrawer;
    state.DataSource = orbeny::DataSource::Custom;
    TakeCustomStandards(state, shop, nullptr);
    // What leaving DOHGT, APRONHGT and BMATTHCK stored.
    state.DrawerOpeningHeight = 5;
    state.ApronHeight = 2;
    state.BoxMaterialThickness = 0.75f;

    Input in;
    in.standards() = state.standards();
    in.DataSource = state.DataSource;
    in.JobName = "";
    in.boxes = {"SD6",  " 30", " 36",        " 22", " 5",  " 2",   " 12",
                " .75", " 2",  " 1.2345678", " 0",  " 3.5", " .75", " .625"};

    // Box 36 - 4.25 = 31.75, stack 29.75; remaining drawer (29.75 - (12 +
    // (2.4691356 + 5))) / 1 - .5 = 9.7808644 (9 25/32, opening 10 9/32),
    // front 11.0308644 (11 1/32); bottom drawer 11.5, front 11.5 + .5 + .375;
    // ends 22 - .75 - .25 = 21 and 35.25; kick board (0 - .75) + 3.5 = 2.75;
    // back 32.5 by 28.5 + 1.5 = 30; frame 30 - 1.5 = 28.5; drawer ends 26.5,
    // bottoms 26.9375 by 18 - .5625 = 17.4375; fronts 28.5 + 1.25 wide.
    const std::vector<std::string> expected = {
        Row("2     ", " 21", " 35 1/4 ", "Ends"),
        Row("1     ", " 2 3/4 ", " 30", "Kick"),
        Row("1     ", " 2 3/4 ", " 28 1/2 ", "Bottom Brace"),
        Row("1     ", " 3 1/2 ", " 28 1/2 ", "Nailer"),
        Row("1     ", " 32 1/2 ", " 30", "Back"),
        "",
        Row("2     ", " 3/4 ", " 31 3/4 ", "Stile"),
        Row("1     ", " 2", " 28 1/2 ", "Apron"),
        Row("2     ", " 1 15/64 ", " 28 1/2 ", "Rail(s)"),
        "",
        Row("2     ", " 4 1/2 ", " 18", "Drawer Sides"),
        Row("2     ", " 4 1/2 ", " 26 1/2 ", "Drawer Ends"),
        Row("2     ", " 9 25/32 ", " 18", "Drawer Sides"),
        Row("2     ", " 9 25/32 ", " 26 1/2 ", "Drawer Ends"),
        Row("2     ", " 11 1/2 ", " 18", "Drawer Sides"),
        Row("2     ", " 11 1/2 ", " 26 1/2 ", "Drawer Ends"),
        Row("3     ", " 26 15/16 ", " 17 7/16 ", "Drawer Bottom(s)"),
        "",
        Row("1     ", " 5 3/4 ", " 29 3/4 ", "Drawer Front"),
        Row("1     ", " 11 1/32 ", " 29 3/4 ", "Drawer Front(s)"),
        Row("1     ", " 12 3/8 ", " 29 3/4 ", "Drawer Front"),
        "",
        Row("2     ", "3", " 20 1/4 ", "Top Supports"),
    };
    WorkValues work;
    const StackedDrawerCutList list = List(in, work);
    EXPECT_EQ(list.lines, expected);
    EXPECT_EQ(list.cabinetId, "SD6");
    EXPECT_EQ(work.RemainingDrawerOpeningText, " 10 9/32 ");
    EXPECT_EQ(work.EndDepth, 21);
    EXPECT_EQ(work.BottomDrawerFrontHeight, 12.375f);
}

TEST(StackedDrawerLists, WorkValuesOfTheWorkedExample)
{
    Input in = TopDrawer();
    in.JobName = "SMITH KITCHEN       ";
    WorkValues work;
    work.DoorHeight = 19.75f;      // the base screen's: not a stacked-drawer value
    work.OcLeftEndWidth = 19.25f;
    const StackedDrawerCutList list = List(in, work);
    EXPECT_EQ(list.jobName, "SMITH KITCHEN       ");
    EXPECT_EQ(work.BoxHeight, 29.75f);
    EXPECT_EQ(work.DrawerStackHeight, 28.25f);
    EXPECT_EQ(work.EndHeight, 33.75f);
    EXPECT_EQ(work.EndDepth, 23.25f);
    EXPECT_EQ(work.KickBoardHeight, 4.75f);
    EXPECT_EQ(work.BackHeight, 29);
    EXPECT_EQ(work.InsideFrameWidth, 15);
    EXPECT_EQ(work.DoorOpeningWidth, 15);
    EXPECT_EQ(work.DrawerSideLength, 21);
    EXPECT_EQ(work.DrawerEndLength, 13);
    EXPECT_EQ(work.DrawerBottomWidth, 13.4375f);
    EXPECT_EQ(work.DrawerBottomLength, 20.4375f);
    EXPECT_EQ(work.TopDrawerSideHeight, 5.5f);
    EXPECT_EQ(work.RemainingDrawerBoxHeight, 4.9166665f);
    EXPECT_EQ(work.RemainingDrawerOpeningHeight, 5.4166665f);
    EXPECT_EQ(work.BottomDrawerBoxHeight, 0);
    EXPECT_EQ(work.DrawerFrontHeight, 6.75f);
    EXPECT_EQ(work.RemainingDrawerFrontHeight, 6.1666665f);
    EXPECT_EQ(work.BottomDrawerFrontHeight, 1.25f); // 0 + .5 + .375 + .375
    EXPECT_EQ(work.RunnerSupportLength, 22.25f);
    EXPECT_EQ(work.InsideBoxWidth, 16.5f);
    EXPECT_EQ(work.DoorWidth, 16);
    EXPECT_EQ(work.DrawerFrontWidth, 16);
    EXPECT_EQ(work.DoorHeight, 19.75f);
    EXPECT_EQ(work.OcLeftEndWidth, 19.25f);
}

// Heights this cabinet's case does not give are 0, whatever an earlier
// cabinet left; counts of 0 are listed as 0.
TEST(StackedDrawerLists, BottomDrawerAloneLeavesNoEarlierHeights)
{
    WorkValues work;
    List(TopDrawer(), work); // leaves the remaining opening 5.4166665
    Input in = TopDrawer();
    sdcabdata::NoTopDrawer(in);
    in.boxes.BDH = " 10";
    in.boxes.NUMOPENS = " 1";
    const std::vector<std::string> lines = List(in, work).lines;
    EXPECT_EQ(work.RemainingDrawerBoxHeight, 0);
    EXPECT_EQ(work.RemainingDrawerOpeningHeight, 0);
    EXPECT_EQ(work.RemainingDrawerOpeningText, " 0");
    EXPECT_EQ(work.BottomDrawerBoxHeight, 9.5f);
    EXPECT_EQ(work.RemainingDrawerFrontHeight, 1.25f);
    const std::vector<std::string> drawers(lines.begin() + 12, lines.end());
    const std::vector<std::string> expected = {
        Row("0     ", " 0", " 21", "Drawer Sides"),
        Row("0     ", " 0", " 13", "Drawer Ends"),
        Row("2     ", " 9 1/2 ", " 21", "Drawer Sides"),
        Row("2     ", " 9 1/2 ", " 13", "Drawer Ends"),
        Row("1     ", " 13 7/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
        "",
        Row("0     ", " 1 1/4 ", " 16", "Drawer Front(s)"),
        Row("1     ", " 10 3/4 ", " 16", "Drawer Front"),
        "",
        Row("2     ", "3", " 22 1/4 ", "Top Supports"),
    };
    EXPECT_EQ(drawers, expected);

    // A top drawer without a bottom drawer has no bottom drawer box either.
    in = TopDrawer();
    in.boxes.BDH = " 10";
    List(in, work);
    List(TopDrawer(), work);
    EXPECT_EQ(work.BottomDrawerBoxHeight, 0);
    EXPECT_EQ(work.BottomDrawerFrontHeight, 1.25f);
}

// A negative height matches no drawer case and leaves no drawer heights. A
// negative top drawer: no drawer rows, no runner supports, nailer or back
// braces. A negative bottom drawer under a top drawer: the top drawer's box,
// the bottoms and its front stay, no other drawer row.
TEST(StackedDrawerLists, NegativeHeightsMatchNoDrawerCase)
{
    struct Case {
        const char* name;
        std::function<void(Input&)> negative;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"NegativeTopDrawer",
         [](Input& in) {
             in.boxes.DOHGT = "-1";
             in.DrawerOpeningHeight = -1;
         },
         {
             Row("2     ", " 23 1/4 ", " 33 3/4 ", "Ends"),
             Row("1     ", " 4 3/4 ", " 18", "Kick"),
             Row("1     ", " 4 3/4 ", " 16 1/2 ", "Bottom Brace"),
             Row("1     ", " 29", " 17 1/2 ", "Back"),
             "",
             Row("2     ", " 1 1/2 ", " 29 3/4 ", "Stile"),
             Row("1     ", " 1 1/2 ", " 15", "Apron"),
             Row("1     ", " 1 1/2 ", " 15", "Bottom Rail"),
             Row("3     ", " 1 1/2 ", " 15", "Rail(s)"),
             "",
             Row("2     ", "3", " 22 1/4 ", "Top Supports"),
         }},
        {"NegativeBottomDrawer", [](Input& in) { in.boxes.BDH = "-2"; },
         Join(FrameRows(true),
              {
                  Row("2     ", " 5 1/2 ", " 21", "Drawer Sides"),
                  Row("2     ", " 5 1/2 ", " 13", "Drawer Ends"),
                  Row("4     ", " 13 7/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
                  "",
                  Row("1     ", " 6 3/4 ", " 16", "Drawer Front"),
                  "",
                  Row("2     ", "3", " 22 1/4 ", "Top Supports"),
              })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input in = TopDrawer();
        c.negative(in);
        WorkValues work;
        work.RemainingDrawerBoxHeight = work.BottomDrawerBoxHeight = 7;
        EXPECT_EQ(List(in, work).lines, c.lines);
        EXPECT_EQ(work.RemainingDrawerBoxHeight, 0);
        EXPECT_EQ(work.BottomDrawerBoxHeight, 0);
        EXPECT_EQ(work.RemainingDrawerOpeningText, " 0");
    }
}

// Two-digit counts fill two columns of the quantity cell; the size still
// begins in column 16.
TEST(StackedDrawerLists, TwoDigitCountKeepsTheColumns)
{
    Input in = TopDrawer();
    in.boxes.NUMOPENS = " 5";
    const std::vector<std::string> lines = Lines(in);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "         12     3 1/2        X    22 1/4       Runner Supports");
}

} // namespace
} // namespace vlwin
