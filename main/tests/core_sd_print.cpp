// The stacked-drawer cut-list printout: every item of one cabinet's printout,
// written out by hand, after its cut list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/stackeddrawer/core/sdcutlist.h"
#include "main/stackeddrawer/core/sdprintout.h"
#include "printitems_testing.h"
#include "sdcabinetdata.h"

namespace vlwin {
namespace {

using printtest::Lines;

TEST(StackedDrawerPrintout, OneCabinetItemByItem)
{
    // The list of SD1 first: it leaves the remaining drawer opening's text.
    StackedDrawerCutListInput cut = sdcabdata::TopDrawerCabinet<StackedDrawerCutListInput>();
    cut.JobName = "SMITH KITCHEN       ";
    WorkValues work;
    const auto result = ProduceStackedDrawerCutList(cut, work);
    // The std::get below throws when the result holds another alternative, so the test has to stop
    // here in that case.
    ASSERT_TRUE(std::holds_alternative<StackedDrawerCutList>(result));
    const std::vector<std::string>& list = std::get<StackedDrawerCutList>(result).lines;
    // The exact count also makes front(), list[7] and back() below safe to read.
    ASSERT_EQ(list.size(), 23u);

    StackedDrawerPrintInput in;
    sdcabdata::SetShopStandards(in);
    in.boxes = sdcabdata::TopDrawerBoxes();
    in.JobName = "SMITH KITCHEN       "; // 20 characters: from column 30
    in.dateText = "12/17/26";
    // Values the printout takes from the program, not from the boxes.
    in.boxes.DOHGT = "99";
    // A 99 taken from the boxes would show up in the output, where the expected lines have #6.50,
    // #1.50 and #0.75.
    in.boxes.APRONHGT = "99";
    in.boxes.BMATTHCK = "99";
    in.DrawerOpeningHeight = 6.5f;
    in.BoxMaterialThickness = 0.75f;
    // Three lines stand in for the whole list, the middle one empty. An empty list line still
    // prints as an item, "[]", unlike the "" of a line that was only advanced over.
    in.lines = {list.front(), list[7], list.back()};
    // This text was worked out during the cut list run and is printed as it stands, not derived
    // again from the 6.5 above. An opening of 5.41667 has 13.33 thirty-seconds in its fraction,
    // which gives 5 13/32.
    in.RemainingDrawerOpeningText = work.RemainingDrawerOpeningText;

    // Box texts appear in brackets exactly as entered, leading space included, so the empty bottom
    // drawer box gives "[]". The values held as numbers appear after a # with two decimals.
    const std::vector<std::string> expected = {
        "portrait",
        "font COURIER NEW 10",
        "tab 30 [SMITH KITCHEN       ]",
        "",
        "tab 4 [Cabinet: ][SD1]tab 62 [Date: ][12/17/26]",
        "",
        "",
        "tab 8 [Quanity]tab 28 [Dimension]tab 55 [Item]",
        "[         2      23 1/4       X    33 3/4       Ends]",
        "[]",
        "[         2     3             X    22 1/4       Top Supports]",
        "",
        "tab 11 [USER ENTERED CABINET DATA]",
        "",
        "tab 5 [Cabinet ID------------------:   ][SD1]",
        "tab 5 [Cabinet Type----------------:   STACKED DRAWER]",
        "",
        "tab 5 [Cabinet Length--------------: ][ 18]",
        "tab 5 [Cabinet Height--------------: ][ 34.5]",
        "tab 5 [Cabinet Depth---------------: ][ 24]",
        "tab 5 [Top Drawer Height-----------: ]#6.50",
        "tab 5 [Remaining Drawers-----------: ][ 3]",
        "tab 5 [Bottom Drawer Height--------: ][]",
        "tab 5 [Stile Width-----------------: ][ 1.5]",
        "tab 5 [Apron Height----------------: ]#1.50",
        "tab 5 [Rail Height-----------------: ][ 1.5]",
        "tab 5 [Bottom Rail Height----------: ][ 1.5]",
        "tab 5 [Toe Kick Height-------------: ][ 4]",
        "tab 5 [Box Material Thickness------: ]#0.75",
        "tab 5 [Drawer Front Overlay--------: ][ .5]",
        "",
        "tab 17 [Additional Information]",
        "",
        "tab 5 [Remaining Drawer Opening(s) Height---: ][ 5 13/32 ]",
        "enddoc",
    };
    EXPECT_EQ(Lines(StackedDrawerCutListPrintout(in)), expected);
}

// The ID, one column further right than on the other screens' printouts,
// stays inside the entered data's block, continued under its start.
TEST(StackedDrawerPrintout, LongIdStaysInsideTheDataBlock)
{
    struct Case {
        std::string id;
        std::vector<std::string> idLines;
    };
    // Both IDs have 50 characters. The label starts at column 5 and is 32 long, so the ID starts
    // at column 37 and has 44 columns up to column 80. The first breaks at the space after RANGE,
    // its 43rd character, and that space is dropped. The second has no space, so it is cut after
    // 44 characters; its hyphens are not used as break points.
    const Case cases[] = {
        {"KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE WALL 2",
         {"tab 5 [Cabinet ID------------------:   ][KITCHEN SINK BASE 36 WIDE LEFT OF THE RANGE]",
          "tab 37 [WALL 2]"}},
        {"SINKBASE36-LEFTOFRANGE-NORTHWALL-KITCHEN-JOB2027K1",
         {"tab 5 [Cabinet ID------------------:   ][SINKBASE36-LEFTOFRANGE-NORTHWALL-KITCHEN-JOB]",
          "tab 37 [2027K1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StackedDrawerPrintInput in;
        sdcabdata::SetShopStandards(in);
        in.boxes = sdcabdata::TopDrawerBoxes();
        in.boxes.CABID = c.id;
        in.dateText = "12/17/26";
        // No cut-list lines are set, so the ID stands at index 11 here instead of 14 as in the
        // test above.
        const std::vector<std::string> lines = Lines(StackedDrawerCutListPrintout(in));
        ASSERT_GE(lines.size(), 14u);
        // The heading keeps the long ID on one line; only the data block wraps it.
        EXPECT_EQ(lines[4], "tab 4 [Cabinet: ][" + c.id + "]tab 62 [Date: ][12/17/26]");
        EXPECT_EQ(lines[10], "");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.begin() + 13), c.idLines);
        // The continuation takes a line of its own and moves the type down by one, from index 12
        // to 13.
        EXPECT_EQ(lines[13], "tab 5 [Cabinet Type----------------:   STACKED DRAWER]");
    }
}

} // namespace
} // namespace vlwin
