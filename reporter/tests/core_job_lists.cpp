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
// With the standards of savedcabinets.h as vlwin325 saves them (the base
// cabinets with no nailer thickness and no dovetail). Per cabinet (derived as
// in core_cabinet_parts):
//   B1, B2: apron 33, opening 15.75, door 16.75 x 19.75, front 6.25 x 16.75,
//           drawer 4.5 high, 14.75 wide, end 13.75, bottom 14.1875 x 20.4375;
//           ends 23.25 x 33, floor 23 x 34.5, kick 4.75 x 36, back
//           28.25 x 35.5, short partitions 4 of 7 x 22.25 (24 - .75 - .75 -
//           .25), top supports 2.
//   B3:     apron 36, opening 10, one stile, corner stile 3 x 26; door
//           11 x 19.75, drawer 9 wide, end 8, bottom 8.4375; floor 23 x 36,
//           kick 4.75 x 40.5, back 28.25 x 37, 5 short partitions.
//   B4:     spans 33 and 21, doors 34 and 22, drawer 32 wide, end 31, bottom
//           31.4375; ends 23.25 and 34.5, kicks 33 and 21, floor 22.5 x 34.5;
//           short partitions and top supports (24 - .75) - .75 = 22.5.
//   B5:     opening 15; drawers 1 of 5.5, 3 of 4, fronts 7.25 and 5.75 x 16;
//           drawer 14 wide, end 13, bottom 13.4375; floor width 16.5, kick
//           4.75 x 18, back 28.25 x 17.5, 4 nailers, 8 short partitions of
//           3.5 (the nailer height) x 22.25.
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

// A job's listed files and the lines of its master lists.
class Job : public JobFolder {
protected:
    std::vector<std::string> Lines(ListKind kind)
    {
        ProduceResult result = ProduceCutList(listed_, kind);
        EXPECT_TRUE(std::holds_alternative<std::vector<std::string>>(result));
        return std::get_if<std::vector<std::string>>(&result) ? std::get<std::vector<std::string>>(result)
                                                               : std::vector<std::string>{};
    }

    std::vector<std::string> listed_;
};

class JobLists : public Job {
protected:
    void SetUp() override
    {
        Job::SetUp();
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
        Row(" 13", " 7", " 22 1/4 ", "Short Partitions"),
        Row(" 2", " 7", " 22 1/2 ", "Short Partitions"),
        Row(" 8", " 3 1/2 ", " 22 1/4 ", "Short Partitions"),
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
        Row(" 8", " 3", " 22 1/4 ", "Top Supports"),
        Row(" 2", " 3", " 22 1/2 ", "Top Supports"),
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

// A second job for the cabinet kinds and seeds the first leaves out, in
// list order:
//   V1  overhead C, 26 wide, 2 doors, 30 high (seeds the overhead lists)
//   K1  base CBE (stored "CB"), 50 1/2 long, 2 openings, corner depth 24
//       (seeds the base lists)
//   K2  base SS, 48 long, 4 openings
//   K3  base SC, 30 long, 1 opening
//   K4  base BE, 42 1/2 long, 2 openings, corner depth 24
//   K5  stacked drawer, 18 long, 3 drawers below no top drawer, the last a
//       bottom drawer of 10
//   K6  the same with a top drawer of 6 1/2
//   K7  outside corner, left depth 36, right depth 24, drawer on the right
//   K8  outside corner, left and right depth 24, no drawer side named
//   V2  overhead SS, 30 wide, 2 doors, 30 high
//   V3  overhead SC, 24 wide, 1 door, 30 high
// Per cabinet, worked out from the standards as in the first job:
//   K1: W' 50 is the apron and bottom rail; opening (50 - (24 + 6 + 1.5)) / 2
//       = 9.25; no stile, corner stile 3 x 26, blind-end stile 6 x 26 and
//       blind stile 2 x 26; door
//       10.25, drawer 8.25 wide, end 7.25, bottom 7.6875; floor 48.5, kick
//       53, back 49.5; 3 short partitions.
//   K2: apron 45, opening (45 - 4.5) / 4 = 10.125; door 11.125, drawer
//       9.125, end 8.125, bottom 8.5625; one partition 23 x 27.5; floor 45,
//       kick 48, back 46; 5 short partitions, 3 top supports.
//   K3: apron and opening 27, center stile of quantity 0; door 28, drawer 26,
//       end 25, bottom 25.4375; floor 30 - 2.25 = 27.75, kick 30, back 28.75;
//       1 short partition.
//   K4: W' 42: apron 40.5, opening (42 - 30) / 2 = 6, one stile, blind-end
//       stile 6 x 26 and blind stile 2 x 26;
//       door 7, drawer 5, end 4, bottom 4.4375; floor 40.5, kick 42, back
//       41.5; 4 short partitions.
//   K5: opening 15; drawers 0 of height 0, 2 of ((27.5 - 14.5) / 2) - 1 =
//       5.5, 1 of 10 - 1 = 9; fronts 0 of .75, 2 of 7.25, 1 of 10.75, all 16
//       wide; drawer 14 wide, end 13, bottom 13.4375; 3 nailers, 6 short
//       partitions of 3.5.
//   K6: drawers 1 of 5.5, 2 of ((27.5 - 22.5) / 2) - 1 = 1.5, 1 of 9; fronts
//       7.25, 3.25 and 10.75; 4 nailers, 8 short partitions of 3.5.
//   K7: spans 21 and 33, doors and fronts 22 and 34; ends 35.25 and 22.5;
//       kicks 21 and 33; floor 22.5 x 34.5; drawer on the 33 face: 32 wide,
//       end 31, bottom 31.4375; runners along the right side, (24 - .75) -
//       .75 = 22.5.
//   K8: spans 21 and 21, doors 22 and 22; ends 23.25 and 22.5; kicks 21 and
//       21; floor 22.5 x 22.5; rails and short partitions of its drawer
//       opening, but no drawer box and no front; runners 22.5 as on the left.
//   V1: one stile, corner stile 2 x 26.5; tops (26 - .75) - 2 = 23.25, back
//       24.25; rails 24.5; door (26 - 5) / 2 + 1 = 11.5.
//   V2: tops and rails 27, back 28, door 13.75.
//   V3: tops (24 - 1.5) - .75 = 21.75, back 22.75, rails 21, center stile of
//       quantity 0, door 22.
class SecondJob : public Job {
protected:
    void SetUp() override
    {
        Job::SetUp();
        using namespace savedcabinets;
        listed_ = {
            Add("V1.cbd", OverheadCabinet("C", 26, 2, 30)),
            Add("K1.cbd", BaseCabinet("CBE", 50.5f, 2, 24)),
            Add("K2.cbd", BaseCabinet("SS", 48, 4)),
            Add("K3.cbd", BaseCabinet("SC", 30, 1)),
            Add("K4.cbd", BaseCabinet("BE", 42.5f, 2, 24)),
            Add("K5.cbd", StackedDrawerCabinet(18, 3, 0, 10)),
            Add("K6.cbd", StackedDrawerCabinet(18, 3, 6.5f, 10)),
            Add("K7.cbd", OutsideCornerCabinet(36, 24, "R")),
            Add("K8.cbd", OutsideCornerCabinet(24, 24, "")),
            Add("V2.cbd", OverheadCabinet("SS", 30, 2, 30)),
            Add("V3.cbd", OverheadCabinet("SC", 24, 1, 30)),
        };
    }
};

TEST_F(SecondJob, FaceFrames)
{
    const std::vector<std::string> expected{
        Title("MASTER CUTLIST FOR BASE CABINET FACE FRAMES"),
        Underline(43),
        // 0 + 2 + 2 + 1 + 2 + 2 + 4 + 4.
        Row(" 17", " 1 1/2 ", " 29", "Stiles"),
        "",
        // 1 + 3 + 0 + 1.
        Row(" 5", " 1 1/2 ", " 26", "Center Stiles"),
        "",
        // The seed's blind-end and corner stiles are entries 0; each blind
        // stile follows its blind-end stile.
        Row(" 2", " 6", " 26", "Blind-end Stiles"),
        Row(" 2", " 2", " 26", "Blind-end Stiles"),
        "",
        Row(" 1", " 3", " 26", "Corner Stiles"),
        "",
        Row(" 1", " 1 1/2 ", " 50", "Aprons"),
        Row(" 1", " 1 1/2 ", " 45", "Aprons"),
        Row(" 1", " 1 1/2 ", " 27", "Aprons"),
        Row(" 1", " 1 1/2 ", " 40 1/2 ", "Aprons"),
        Row(" 2", " 1 1/2 ", " 15", "Aprons"),
        Row(" 3", " 1 1/2 ", " 21", "Aprons"),
        Row(" 1", " 1 1/2 ", " 33", "Aprons"),
        "",
        Row(" 2", " 1 1/2 ", " 9 1/4 ", "Rails"),
        Row(" 4", " 1 1/2 ", " 10 1/8 ", "Rails"),
        Row(" 1", " 1 1/2 ", " 27", "Rails"),
        Row(" 2", " 1 1/2 ", " 6", "Rails"),
        Row(" 6", " 1 1/2 ", " 15", "Rails"),
        Row(" 3", " 1 1/2 ", " 21", "Rails"),
        Row(" 1", " 1 1/2 ", " 33", "Rails"),
        "",
        Row(" 1", " 1 1/2 ", " 50", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 45", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 27", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 40 1/2 ", "Bottom Rails"),
        Row(" 2", " 1 1/2 ", " 15", "Bottom Rails"),
        Row(" 3", " 1 1/2 ", " 21", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 33", "Bottom Rails"),
        "",
        "",
        "",
        Title("MASTER CUTLIST FOR OVERHEAD CABINET FACE FRAMES"),
        Underline(47),
        Row(" 5", " 1 1/2 ", " 30", "Stiles"),
        "",
        Row(" 2", " 1 1/2 ", " 26 1/2 ", "Center Stiles"),
        "",
        "",
        Row(" 1", " 2", " 26 1/2 ", "Corner Stiles"),
        "",
        Row(" 1", " 2", " 24 1/2 ", "Top Rails"),
        Row(" 1", " 2", " 27", "Top Rails"),
        Row(" 1", " 2", " 21", "Top Rails"),
        "",
        Row(" 1", " 1 1/2 ", " 24 1/2 ", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 27", "Bottom Rails"),
        Row(" 1", " 1 1/2 ", " 21", "Bottom Rails"),
    };
    EXPECT_EQ(Lines(ListKind::FaceFrames), expected);
}

TEST_F(SecondJob, DoorsAndDrawerFronts)
{
    const std::vector<std::string> expected{
        Title("MASTER CUTLIST FOR DOORS AND DRAWER FRONTS"),
        Underline(42),
        Row(" 2", " 11 1/2 ", " 27 1/4 ", "Doors"),
        Row(" 2", " 10 1/4 ", " 19 3/4 ", "Doors"),
        Row(" 4", " 11 1/8 ", " 19 3/4 ", "Doors"),
        Row(" 1", " 28", " 19 3/4 ", "Doors"),
        Row(" 2", " 7", " 19 3/4 ", "Doors"),
        // K7's first face and both of K8's.
        Row(" 3", " 22", " 19 3/4 ", "Doors"),
        Row(" 1", " 34", " 19 3/4 ", "Doors"),
        Row(" 2", " 13 3/4 ", " 27 1/4 ", "Doors"),
        Row(" 1", " 22", " 27 1/4 ", "Doors"),
        "",
        Row(" 2", " 6 1/4 ", " 10 1/4 ", "Drawer Fronts"),
        Row(" 4", " 6 1/4 ", " 11 1/8 ", "Drawer Fronts"),
        Row(" 1", " 6 1/4 ", " 28", "Drawer Fronts"),
        Row(" 2", " 6 1/4 ", " 7", "Drawer Fronts"),
        // K5's absent top drawer front (quantity 0) is not written; K6's top
        // front joins K5's remaining fronts of the same height.
        Row(" 3", " 7 1/4 ", " 16", "Drawer Fronts"),
        Row(" 2", " 10 3/4 ", " 16", "Drawer Fronts"),
        Row(" 2", " 3 1/4 ", " 16", "Drawer Fronts"),
        Row(" 1", " 6 1/4 ", " 22", "Drawer Fronts"),
        Row(" 1", " 6 1/4 ", " 34", "Drawer Fronts"),
    };
    EXPECT_EQ(Lines(ListKind::DoorsAndFronts), expected);
}

TEST_F(SecondJob, CabinetBoxes)
{
    const std::vector<std::string> expected{
        Title("MASTER CUTLIST FOR BASE CABINET BOXES"),
        Underline(37),
        // 2 x 6 and K8's first end; K7's two ends; K8's second end joins K7's.
        Row(" 13", " 23 1/4 ", " 33", "Ends"),
        Row(" 1", " 35 1/4 ", " 33", "Ends"),
        Row(" 2", " 22 1/2 ", " 33", "Ends"),
        "",
        // The seed's entry of quantity 0 raised by K2.
        Row(" 1", " 23", " 27 1/2 ", "Partitions"),
        "",
        // 3 + 5 + 1 + 4, then 6 + 8, then 2 + 2.
        Row(" 13", " 7", " 22 1/4 ", "Short Partitions"),
        Row(" 14", " 3 1/2 ", " 22 1/4 ", "Short Partitions"),
        Row(" 4", " 7", " 22 1/2 ", "Short Partitions"),
        "",
        Row(" 1", " 23", " 48 1/2 ", "Floors"),
        Row(" 1", " 23", " 45", "Floors"),
        Row(" 1", " 23", " 27 3/4 ", "Floors"),
        Row(" 1", " 23", " 40 1/2 ", "Floors"),
        Row(" 1", " 22 1/2 ", " 34 1/2 ", "Floors"),
        Row(" 1", " 22 1/2 ", " 22 1/2 ", "Floors"),
        "",
        Row(" 1", " 4 3/4 ", " 53", "Kicks"),
        Row(" 1", " 4 3/4 ", " 48", "Kicks"),
        Row(" 1", " 4 3/4 ", " 30", "Kicks"),
        Row(" 1", " 4 3/4 ", " 42", "Kicks"),
        Row(" 2", " 4 3/4 ", " 18", "Kicks"),
        Row(" 3", " 4 3/4 ", " 21", "Kicks"),
        Row(" 1", " 4 3/4 ", " 33", "Kicks"),
        "",
        Row(" 1", " 4 3/4 ", " 48 1/2 ", "Bottom Braces"),
        Row(" 1", " 4 3/4 ", " 45", "Bottom Braces"),
        Row(" 1", " 4 3/4 ", " 27 3/4 ", "Bottom Braces"),
        Row(" 1", " 4 3/4 ", " 40 1/2 ", "Bottom Braces"),
        Row(" 2", " 4 3/4 ", " 16 1/2 ", "Bottom Braces"),
        "",
        Row(" 1", " 3 1/2 ", " 48 1/2 ", "Nailers"),
        Row(" 1", " 3 1/2 ", " 45", "Nailers"),
        Row(" 1", " 3 1/2 ", " 27 3/4 ", "Nailers"),
        Row(" 1", " 3 1/2 ", " 40 1/2 ", "Nailers"),
        Row(" 7", " 3 1/2 ", " 16 1/2 ", "Nailers"),
        "",
        // 2 + 3 + 2 + 2 + 2 + 2, then 2 + 2 of the outside corners.
        Row(" 13", " 3", " 22 1/4 ", "Top Supports"),
        Row(" 4", " 3", " 22 1/2 ", "Top Supports"),
        "",
        Row(" 1", " 28 1/4 ", " 49 1/2 ", "Backs"),
        Row(" 1", " 28 1/4 ", " 46", "Backs"),
        Row(" 1", " 28 1/4 ", " 28 3/4 ", "Backs"),
        Row(" 1", " 28 1/4 ", " 41 1/2 ", "Backs"),
        Row(" 2", " 28 1/4 ", " 17 1/2 ", "Backs"),
        "",
        "",
        "",
        Title("MASTER CUTLIST FOR OVERHEAD CABINET BOXES"),
        Underline(41),
        Row(" 6", " 11 1/4 ", " 30", "Ends"),
        "",
        Row(" 2", " 11", " 23 1/4 ", "Tops & Bottoms"),
        Row(" 2", " 11", " 27", "Tops & Bottoms"),
        Row(" 2", " 11", " 21 3/4 ", "Tops & Bottoms"),
        "",
        Row(" 1", " 3", " 23 1/4 ", "Nailers"),
        Row(" 1", " 2 1/2 ", " 23 1/4 ", "Nailers"),
        Row(" 1", " 3", " 27", "Nailers"),
        Row(" 1", " 2 1/2 ", " 27", "Nailers"),
        Row(" 1", " 3", " 21 3/4 ", "Nailers"),
        Row(" 1", " 2 1/2 ", " 21 3/4 ", "Nailers"),
        "",
        Row(" 1", " 30", " 24 1/4 ", "Backs"),
        Row(" 1", " 30", " 28", "Backs"),
        Row(" 1", " 30", " 22 3/4 ", "Backs"),
    };
    EXPECT_EQ(Lines(ListKind::CabinetBoxes), expected);
}

TEST_F(SecondJob, DrawerBoxes)
{
    const std::vector<std::string> expected{
        Title("MASTER CUTLIST FOR DRAWER BOXES"),
        Underline(31),
        Box(" 2", " 4 1/2 ", " 8 1/4 ", " 21"),
        Box(" 4", " 4 1/2 ", " 9 1/8 ", " 21"),
        Box(" 1", " 4 1/2 ", " 26", " 21"),
        Box(" 2", " 4 1/2 ", " 5", " 21"),
        // K5's absent top drawer holds an entry of height 0 before these;
        // K6's top drawer joins K5's remaining drawers, its bottom drawer K5's.
        Box(" 3", " 5 1/2 ", " 14", " 21"),
        Box(" 2", " 9", " 14", " 21"),
        Box(" 2", " 1 1/2 ", " 14", " 21"),
        Box(" 1", " 4 1/2 ", " 32", " 21"),
        "",
        "",
        "",
        Row(" 4", " 4 1/2 ", " 7 1/4 ", "Ends"),
        Row(" 8", " 4 1/2 ", " 8 1/8 ", "Ends"),
        Row(" 2", " 4 1/2 ", " 25", "Ends"),
        Row(" 4", " 4 1/2 ", " 4", "Ends"),
        Row(" 6", " 5 1/2 ", " 13", "Ends"),
        Row(" 4", " 9", " 13", "Ends"),
        Row(" 4", " 1 1/2 ", " 13", "Ends"),
        Row(" 2", " 4 1/2 ", " 31", "Ends"),
        "",
        // 4 + 8 + 2 + 4 + 2.
        Row(" 20", " 4 1/2 ", " 21", "Sides"),
        Row(" 6", " 5 1/2 ", " 21", "Sides"),
        Row(" 4", " 9", " 21", "Sides"),
        Row(" 4", " 1 1/2 ", " 21", "Sides"),
        "",
        Row(" 2", " 7 11/16 ", " 20 7/16 ", "Bottoms"),
        Row(" 4", " 8 9/16 ", " 20 7/16 ", "Bottoms"),
        Row(" 1", " 25 7/16 ", " 20 7/16 ", "Bottoms"),
        Row(" 2", " 4 7/16 ", " 20 7/16 ", "Bottoms"),
        // 3 + 4 drawers of the two stacks.
        Row(" 7", " 13 7/16 ", " 20 7/16 ", "Bottoms"),
        Row(" 1", " 31 7/16 ", " 20 7/16 ", "Bottoms"),
    };
    EXPECT_EQ(Lines(ListKind::DrawerBoxes), expected);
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
