// The four master lists of one job, read from its saved cabinet files, and
// worked out by hand. The job, in list order:
//   W1  overhead S, 30 wide, 2 doors, 30 high
//   B1  base S, 36 long, 2 openings
//   B2  the same as B1
//   B3  base C, 37 1/2 long, 3 openings
//   B4  outside corner, left depth 24, right depth 36, drawer on the left
//   B5  stacked drawer, 18 long, a 6 1/2 top drawer over 3 drawers
//   W2  overhead BE, 36 1/2 wide, 1 door, corner depth 12
//   W3  the same as W1
// With the standards of savedcabinets.h as vlwin325 saves them (no nailer
// thickness, no dovetail). Per cabinet (derived as in core_cabinet_parts):
//   B1, B2: apron 33, opening 15.75, door 16.75 x 19.75, front 6.25 x 16.75,
//           drawer 4.5 high, 14.75 wide, end 13.75, bottom 14.1875 x 20.4375;
//           ends 23.25 x 33, floor 23 x 34.5, kick 4.75 x 36, back
//           28.25 x 35.5, short partitions 4 of 7 x 23.25, top supports 2.
//   B3:     apron 36, opening 10, one stile, corner stile 3 x 26; door
//           11 x 19.75, drawer 9 wide, end 8, bottom 8.4375; floor 23 x 36,
//           kick 4.75 x 40.5, back 28.25 x 37, 5 short partitions.
//   B4:     spans 33 and 21, doors 34 and 22, drawer 32 wide, end 31, bottom
//           31.4375; ends 23.25 and 34.5, kicks 33 and 21, floor 22.5 x 34.5.
//   B5:     opening 15; drawers 1 of 5.5, 3 of 4, fronts 7.25 and 5.75 x 16;
//           drawer 14 wide, end 13, bottom 13.4375; floor width 16.5, kick
//           4.75 x 18, back 28.25 x 17.5, 4 nailers, 8 short partitions of 4.
//   W1, W3: ends 11.25 x 30, tops 11 x 28.5, nailers 3 and 2.5, back
//           30 x 29.5, rails 27, center stile 26.5, door 13.75 x 27.25.
//   W2:     tops 34.5, back 30 x 35.5, rails 34.5, no center stile, blind-end
//           stile 4 x 26.5, door 21.5 x 27.25.

#include "reporter/core/producecutlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reporter/tests/jobfolder.h"
#include "reporter/tests/listlines.h"

using namespace tallycut;
using namespace listlines;

namespace {

class JobLists : public JobFolder {
protected:
    void SetUp() override
    {
        JobFolder::SetUp();
        using namespace savedcabinets;
        listed_ = {
            Add("W1.cbd", OverheadCabinet("S", 30, 2, 30)),
            Add("B1.cbd", BaseCabinet("S", 36, 2)),
            Add("B2.cbd", BaseCabinet("S", 36, 2)),
            Add("B3.cbd", BaseCabinet("C", 37.5f, 3)),
            Add("B4.cbd", OutsideCornerCabinet(24, 36, "L")),
            Add("B5.cbd", StackedDrawerCabinet(18, 3, 6.5f, 0)),
            Add("W2.cbd", OverheadCabinet("BE", 36.5f, 1, 30, 12)),
            Add("W3.cbd", OverheadCabinet("S", 30, 2, 30)),
        };
    }

    std::vector<std::string> Lines(ListKind kind)
    {
        ProduceResult result = ProduceCutList(listed_, kind);
        EXPECT_TRUE(std::holds_alternative<std::vector<std::string>>(result));
        return std::get_if<std::vector<std::string>>(&result) ? std::get<std::vector<std::string>>(result)
                                                               : std::vector<std::string>{};
    }

    std::vector<std::string> listed_;
};

TEST_F(JobLists, FaceFrames)
{
    const std::vector<std::string> expected{
        Title("MASTER CUTLIST FOR BASE CABINET FACE FRAMES"),
        Underline(43),
        // 2 + 2 + 1 + 4 + 2 stiles of one size.
        Row(" 11", " 1 1/2 ", " 29", "Stiles"),
        "",
        // 1 + 1 + 2; the outside corner and the stacked drawer have none.
        Row(" 4", " 1 1/2 ", " 26", "Center Stiles"),
        "",
        // The first base cabinet holds an empty entry for each: only B3's corner stile.
        "",
        Row(" 1", " 3", " 26", "Corner Stiles"),
        "",
        Row(" 3", " 1 1/2 ", " 33", "Aprons"),
        Row(" 1", " 1 1/2 ", " 36", "Aprons"),
        Row(" 1", " 1 1/2 ", " 21", "Aprons"),
        Row(" 1", " 1 1/2 ", " 15", "Aprons"),
        "",
        Row(" 4", " 1 1/2 ", " 15 3/4 ", "Rails"),
        Row(" 3", " 1 1/2 ", " 10", "Rails"),
        Row(" 1", " 1 1/2 ", " 33", "Rails"),
        Row(" 1", " 1 1/2 ", " 21", "Rails"),
        Row(" 3", " 1 1/2 ", " 15", "Rails"),
        "",
        Row(" 3", " 1 1/2 ", " 33", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 36", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 21", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 15", "Bottom Rails"),
        "",
        "",
        "",
        Title("MASTER CUTLIST FOR OVERHEAD CABINET FACE FRAMES"),
        Underline(47),
        Row(" 6", " 1 1/2 ", " 30", "Stiles"),
        "",
        // W2's single door adds a center stile of quantity 0.
        Row(" 2", " 1 1/2 ", " 26 1/2 ", "Center Stiles"),
        "",
        Row(" 1", " 4", " 26 1/2 ", "Blind-end Stiles"),
        "",
        "",
        Row(" 2", " 2", " 27", "Top Rails"),
        Row(" 1", " 2", " 34 1/2 ", "Top Rails"),
        "",
        Row(" 2", " 1 1/2 ", " 27", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 34 1/2 ", "Bottom Rails"),
    };
    EXPECT_EQ(Lines(ListKind::FaceFrames), expected);
}

TEST_F(JobLists, DoorsAndDrawerFronts)
{
    const std::vector<std::string> expected{
        Title("MASTER CUTLIST FOR DOORS AND DRAWER FRONTS"),
        Underline(42),
        // Every cabinet in list order, base and overhead alike.
        Row(" 4", " 13 3/4 ", " 27 1/4 ", "Doors"),
        Row(" 4", " 16 3/4 ", " 19 3/4 ", "Doors"),
        Row(" 3", " 11", " 19 3/4 ", "Doors"),
        Row(" 1", " 34", " 19 3/4 ", "Doors"),
        Row(" 1", " 22", " 19 3/4 ", "Doors"),
        Row(" 1", " 21 1/2 ", " 27 1/4 ", "Doors"),
        "",
        // Fronts height by width; the stacked drawer has no bottom front.
        Row(" 4", " 6 1/4 ", " 16 3/4 ", "Drawer Fronts"),
        Row(" 3", " 6 1/4 ", " 11", "Drawer Fronts"),
        Row(" 1", " 6 1/4 ", " 34", "Drawer Fronts"),
        Row(" 1", " 6 1/4 ", " 22", "Drawer Fronts"),
        Row(" 1", " 7 1/4 ", " 16", "Drawer Fronts"),
        Row(" 3", " 5 3/4 ", " 16", "Drawer Fronts"),
    };
    EXPECT_EQ(Lines(ListKind::DoorsAndFronts), expected);
}

TEST_F(JobLists, CabinetBoxes)
{
    const std::vector<std::string> expected{
        Title("MASTER CUTLIST FOR BASE CABINET BOXES"),
        Underline(37),
        // 2 + 2 + 2 + 1 + 2 ends of one size, then the corner's second end.
        Row(" 9", " 23 1/4 ", " 33", "Ends"),
        Row(" 1", " 34 1/2 ", " 33", "Ends"),
        "",
        // No cabinet has a partition: the entry of quantity 0 is the last and
        // is not written, so no empty line follows.
        Row(" 15", " 7", " 23 1/4 ", "Short Partitions"),
        Row(" 8", " 4", " 23 1/4 ", "Short Partitions"),
        "",
        Row(" 2", " 23", " 34 1/2 ", "Floors"),
        Row(" 1", " 23", " 36", "Floors"),
        Row(" 1", " 22 1/2 ", " 34 1/2 ", "Floors"),
        "",
        Row(" 2", " 4 3/4 ", " 36", "Kicks"),
        Row(" 1", " 4 3/4 ", " 40 1/2 ", "Kicks"),
        Row(" 1", " 4 3/4 ", " 33", "Kicks"),
        Row(" 1", " 4 3/4 ", " 21", "Kicks"),
        Row(" 1", " 4 3/4 ", " 18", "Kicks"),
        "",
        Row(" 2", " 4 3/4 ", " 34 1/2 ", "Bottom Braces"),
        Row(" 1", " 4 3/4 ", " 36", "Bottom Braces"),
        Row(" 1", " 4 3/4 ", " 16 1/2 ", "Bottom Braces"),
        "",
        Row(" 2", " 3 1/2 ", " 34 1/2 ", "Nailers"),
        Row(" 1", " 3 1/2 ", " 36", "Nailers"),
        Row(" 4", " 3 1/2 ", " 16 1/2 ", "Nailers"),
        "",
        Row(" 10", " 3", " 23 1/4 ", "Top Supports"),
        "",
        Row(" 2", " 28 1/4 ", " 35 1/2 ", "Backs"),
        Row(" 1", " 28 1/4 ", " 37", "Backs"),
        Row(" 1", " 28 1/4 ", " 17 1/2 ", "Backs"),
        "",
        "",
        "",
        Title("MASTER CUTLIST FOR OVERHEAD CABINET BOXES"),
        Underline(41),
        Row(" 6", " 11 1/4 ", " 30", "Ends"),
        "",
        Row(" 4", " 11", " 28 1/2 ", "Tops & Bottoms"),
        Row(" 2", " 11", " 34 1/2 ", "Tops & Bottoms"),
        "",
        Row(" 2", " 3", " 28 1/2 ", "Nailers"),
        Row(" 2", " 2 1/2 ", " 28 1/2 ", "Nailers"),
        Row(" 1", " 3", " 34 1/2 ", "Nailers"),
        Row(" 1", " 2 1/2 ", " 34 1/2 ", "Nailers"),
        "",
        Row(" 2", " 30", " 29 1/2 ", "Backs"),
        Row(" 1", " 30", " 35 1/2 ", "Backs"),
    };
    EXPECT_EQ(Lines(ListKind::CabinetBoxes), expected);
}

TEST_F(JobLists, DrawerBoxes)
{
    const std::vector<std::string> expected{
        Title("MASTER CUTLIST FOR DRAWER BOXES"),
        Underline(31),
        Box(" 4", " 4 1/2 ", " 14 3/4 ", " 21"),
        Box(" 3", " 4 1/2 ", " 9", " 21"),
        Box(" 1", " 4 1/2 ", " 32", " 21"),
        Box(" 1", " 5 1/2 ", " 14", " 21"),
        Box(" 3", " 4", " 14", " 21"),
        "",
        "",
        "",
        Row(" 8", " 4 1/2 ", " 13 3/4 ", "Ends"),
        Row(" 6", " 4 1/2 ", " 8", "Ends"),
        Row(" 2", " 4 1/2 ", " 31", "Ends"),
        Row(" 2", " 5 1/2 ", " 13", "Ends"),
        Row(" 6", " 4", " 13", "Ends"),
        "",
        // The sides of B1, B2, B3 and B4 share their height and the drawer depth.
        Row(" 16", " 4 1/2 ", " 21", "Sides"),
        Row(" 2", " 5 1/2 ", " 21", "Sides"),
        Row(" 6", " 4", " 21", "Sides"),
        "",
        Row(" 4", " 14 3/16 ", " 20 7/16 ", "Bottoms"),
        Row(" 3", " 8 7/16 ", " 20 7/16 ", "Bottoms"),
        Row(" 1", " 31 7/16 ", " 20 7/16 ", "Bottoms"),
        Row(" 4", " 13 7/16 ", " 20 7/16 ", "Bottoms"),
    };
    EXPECT_EQ(Lines(ListKind::DrawerBoxes), expected);
}

TEST_F(JobLists, OneLineInFull)
{
    // The layout itself, character by character: X in column 32, the name from column 52.
    const std::vector<std::string> lines = Lines(ListKind::FaceFrames);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[2], "          11    1 1/2          X      29           Stiles");
    EXPECT_EQ(lines[2].find('X'), 31u);
    EXPECT_EQ(lines[2].find("Stiles"), 51u);
}

TEST_F(JobLists, MoreThanAHundredDistinctPartsStillList)
{
    std::vector<std::string> listed;
    for (int i = 0; i < 150; ++i)
        listed.push_back(Add("L" + std::to_string(i) + ".cbd", savedcabinets::BaseCabinet("S", 12 + 0.5f * i, 2)));
    const ProduceResult result = ProduceCutList(listed, ListKind::FaceFrames);
    const auto* lines = std::get_if<std::vector<std::string>>(&result);
    ASSERT_TRUE(lines);
    std::vector<std::string> aprons;
    for (const std::string& line : *lines)
        if (line.ends_with("Aprons"))
            aprons.push_back(line);
    // Lengths 12 - 3 = 9 to 86.5 - 3 = 83.5, in the order of the cabinets.
    ASSERT_EQ(aprons.size(), 150u);
    EXPECT_EQ(aprons.front(), Row(" 1", " 1 1/2 ", " 9", "Aprons"));
    EXPECT_EQ(aprons[100], Row(" 1", " 1 1/2 ", " 59", "Aprons"));
    EXPECT_EQ(aprons.back(), Row(" 1", " 1 1/2 ", " 83 1/2 ", "Aprons"));
}

}  // namespace
