// The rules of the master lists that a job seldom shows: outside-corner
// faces, sections without cabinets, entries that are never written and the
// empty lines that depend on them, parts that never start an entry, and the
// drawer groups of a stacked-drawer cabinet. Built from table rows directly.

#include "reporter/core/partlists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reporter/tests/listlines.h"

using namespace tallycut;
using namespace listlines;
using Lines = std::vector<std::string>;
using orbeny::Orientation;
using Type = orbeny::CabinetType;

namespace {

const CabinetKind kBaseS{Orientation::Base, Type::Standard};
const CabinetKind kBaseOC{Orientation::Base, Type::OutsideCorner};
const CabinetKind kOverheadS{Orientation::Overhead, Type::Standard};
const CabinetKind kBaseSD{Orientation::Base, Type::StackedDrawer};

std::vector<std::string> Filtered(const Lines& lines, const std::string& name)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.ends_with(name))
            kept.push_back(line);
    return kept;
}

FaceFramePartRow CornerFrame(float firstSpan, float secondSpan)
{
    return {.FrameStileQty = 4, .FrameRailQty = 1, .FrameStileWidth = 1.5f, .FrameStileLength = 29,
            .FrameApronWidth = 1.5f, .FrameApronLength = firstSpan, .FrameSecondApronLength = secondSpan,
            .FrameRailWidth = 1.5f, .FrameRailLength = firstSpan, .FrameSecondRailLength = secondSpan,
            .FrameBottomRailWidth = 1.5f, .FrameBottomRailLength = firstSpan,
            .FrameSecondBottomRailLength = secondSpan};
}

TEST(FaceFrameList, OutsideCornerFacesCountOneEach)
{
    // The seed's faces of 33 and 21 make two entries, first face first; a
    // later corner with two faces of 21 adds 2 to the second.
    const std::vector<CabinetKind> kinds{kBaseOC, kBaseOC};
    const std::vector<FaceFramePartRow> rows{CornerFrame(33, 21), CornerFrame(21, 21)};
    const Lines expected{
        Title("MASTER CUTLIST FOR BASE CABINET FACE FRAMES"),
        Underline(43),
        Row(" 8", " 1 1/2 ", " 29", "Stiles"),
        "",
        "",
        "",
        "",
        Row(" 1", " 1 1/2 ", " 33", "Aprons"),
        Row(" 3", " 1 1/2 ", " 21", "Aprons"),
        "",
        Row(" 1", " 1 1/2 ", " 33", "Rails"),
        Row(" 3", " 1 1/2 ", " 21", "Rails"),
        "",
        Row(" 1", " 1 1/2 ", " 33", "Bottom Rails"),
        Row(" 3", " 1 1/2 ", " 21", "Bottom Rails"),
        "",
        "",
        "",
    };
    EXPECT_EQ(FFCUTLIST(kinds, rows), expected);
}

TEST(FaceFrameList, SectionsOnlyForTheOrientationsListed)
{
    const FaceFramePartRow frame{.FrameStileQty = 2, .FrameStileWidth = 1.5f, .FrameStileLength = 30};
    const Lines overheadOnly = FFCUTLIST(std::vector{kOverheadS}, std::vector{frame});
    ASSERT_FALSE(overheadOnly.empty());
    EXPECT_EQ(overheadOnly.front(), Title("MASTER CUTLIST FOR OVERHEAD CABINET FACE FRAMES"));
    // The overhead section ends with its bottom rails, here with the empty
    // line after the top rails.
    EXPECT_EQ(overheadOnly.back(), "");
    EXPECT_EQ(overheadOnly.size(), 2u + 1 + 5);

    EXPECT_EQ(FFCUTLIST(std::vector<CabinetKind>{{static_cast<Orientation>('X'), Type::Standard}}, std::vector{frame}),
              Lines{});
    EXPECT_EQ(MPARTSLIST(std::vector<CabinetKind>{{Orientation::None, Type::None}},
                         std::vector{BoxPartRow{.HasBox = true}}),
              Lines{});
}

TEST(FaceFrameList, SizesDifferingInTheLastBitAreTwoEntries)
{
    FaceFramePartRow a{.FrameStileQty = 2, .FrameStileWidth = 1.5f, .FrameStileLength = 29,
                       .FrameApronWidth = 1.5f, .FrameApronLength = 33};
    FaceFramePartRow b = a;
    b.FrameApronLength = std::nextafter(33.0f, 34.0f);
    const Lines lines = FFCUTLIST(std::vector{kBaseS, kBaseS}, std::vector{a, b});
    EXPECT_EQ(Filtered(lines, "Stiles"), (Lines{Row(" 4", " 1 1/2 ", " 29", "Stiles")}));
    EXPECT_EQ(Filtered(lines, "Aprons"),
              (Lines{Row(" 1", " 1 1/2 ", " 33", "Aprons"), Row(" 1", " 1 1/2 ", " 33", "Aprons")}));
}

// Base box rows that hold only the parts a test looks at.
BoxPartRow Partitions(float quantity, float height)
{
    return {.BoxPartitionQty = quantity, .BoxPartitionHeight = height, .BoxPartitionDepth = 23, .HasBox = true};
}

BoxPartRow TopSupports(float quantity, float length)
{
    return {.BoxTopSupportQty = quantity, .BoxTopSupportLength = length, .HasBox = true};
}

TEST(CabinetBoxList, EmptyLineOnlyAfterAWrittenLastEntry)
{
    struct Case {
        const char* name;
        std::vector<BoxPartRow> rows;
        Lines expected;
    };
    // Every list but the named ones holds only entries without size 1, which
    // are never written. The floor's depth is the partition depth: 23 x 0.
    const Case cases[] = {
        {"the last partition entry is not written",
         {Partitions(1, 27.5f), Partitions(0, 28)},
         {Title("MASTER CUTLIST FOR BASE CABINET BOXES"), Underline(37),
          Row(" 1", " 23", " 27 1/2 ", "Partitions"), Row(" 2", " 23", "", "Floors"), "", "", "", ""}},
        {"the last partition entry is written",
         {Partitions(0, 27.5f), Partitions(1, 28)},
         {Title("MASTER CUTLIST FOR BASE CABINET BOXES"), Underline(37), Row(" 1", " 23", " 28", "Partitions"), "",
          Row(" 2", " 23", "", "Floors"), "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MPARTSLIST(std::vector(c.rows.size(), kBaseS), c.rows), c.expected);
    }
}

TEST(CabinetBoxList, PartsWithoutSizeNeverStartAnEntry)
{
    const auto supports = [](std::vector<BoxPartRow> rows) {
        return Filtered(MPARTSLIST(std::vector(rows.size(), kBaseS), rows), "Top Supports");
    };
    // Top supports without length join only a seed without length.
    EXPECT_EQ(supports({TopSupports(2, 23.25f), TopSupports(2, 0)}),
              Lines{Row(" 2", " 3", " 23 1/4 ", "Top Supports")});
    EXPECT_EQ(supports({TopSupports(2, 0), TopSupports(3, 0)}), Lines{Row(" 5", " 3", "", "Top Supports")});
    EXPECT_EQ(supports({TopSupports(2, 0), TopSupports(2, 23.25f)}),
              (Lines{Row(" 2", " 3", "", "Top Supports"), Row(" 2", " 3", " 23 1/4 ", "Top Supports")}));

    // Likewise a bottom brace without height (its length is the floor width).
    const auto braces = [](std::vector<BoxPartRow> rows) {
        return Filtered(MPARTSLIST(std::vector(rows.size(), kBaseS), rows), "Bottom Braces");
    };
    const BoxPartRow brace{.BoxFloorWidth = 34.5f, .BoxKickHeight = 4.75f, .HasBox = true};
    const BoxPartRow flat{.BoxFloorWidth = 30, .BoxKickHeight = 0, .HasBox = true};
    EXPECT_EQ(braces({brace, flat}), Lines{Row(" 1", " 4 3/4 ", " 34 1/2 ", "Bottom Braces")});
    EXPECT_EQ(braces({flat, flat, brace}), Lines{Row(" 1", " 4 3/4 ", " 34 1/2 ", "Bottom Braces")});
}

TEST(CabinetBoxList, CabinetsWithoutBoxMaterialGiveNothing)
{
    const BoxPartRow none{.BoxEndWidth = 11, .BoxEndHeight = 30, .HasBox = false};
    const BoxPartRow box{.BoxEndWidth = 23.25f, .BoxEndHeight = 33, .HasBox = true};
    // The first cabinet with a box seeds the section.
    EXPECT_EQ(Filtered(MPARTSLIST(std::vector{kBaseS, kBaseS}, std::vector{none, box}), "Ends"),
              Lines{Row(" 2", " 23 1/4 ", " 33", "Ends")});
    // No base cabinet with a box: no base section at all.
    const Lines overheadOnly = MPARTSLIST(std::vector{kBaseS, kOverheadS}, std::vector{none, box});
    ASSERT_FALSE(overheadOnly.empty());
    EXPECT_EQ(overheadOnly.front(), Title("MASTER CUTLIST FOR OVERHEAD CABINET BOXES"));
}

TEST(CabinetBoxList, OutsideCornerSeedHoldsEmptyEntries)
{
    // The corner has no back, nailer or bottom brace; the standard cabinet's
    // come after the corner's empty entries and are written.
    const BoxPartRow corner{.BoxEndWidth = 23.25f, .BoxEndHeight = 33, .BoxKickHeight = 4.75f,
                            .BoxKickLength = 33, .BoxSecondKickLength = 33, .BoxSecondEndWidth = 23.25f,
                            .HasBox = true};
    const BoxPartRow standard{.BoxNailerQty = 1, .BoxEndWidth = 23.25f, .BoxEndHeight = 33, .BoxFloorWidth = 34.5f,
                              .BoxNailerHeight = 3.5f, .BoxKickHeight = 4.75f, .BoxKickLength = 36,
                              .BoxBackWidth = 35.5f, .BoxBackHeight = 28.25f, .BoxBackQty = 1, .HasBox = true};
    const Lines lines = MPARTSLIST(std::vector{kBaseOC, kBaseS}, std::vector{corner, standard});
    // The corner's two equal ends and kicks are one entry of 2.
    EXPECT_EQ(Filtered(lines, "Ends"), Lines{Row(" 4", " 23 1/4 ", " 33", "Ends")});
    EXPECT_EQ(Filtered(lines, "Kicks"),
              (Lines{Row(" 2", " 4 3/4 ", " 33", "Kicks"), Row(" 1", " 4 3/4 ", " 36", "Kicks")}));
    EXPECT_EQ(Filtered(lines, "Backs"), Lines{Row(" 1", " 28 1/4 ", " 35 1/2 ", "Backs")});
    EXPECT_EQ(Filtered(lines, "Nailers"), Lines{Row(" 1", " 3 1/2 ", " 34 1/2 ", "Nailers")});
    EXPECT_EQ(Filtered(lines, "Bottom Braces"), Lines{Row(" 1", " 4 3/4 ", " 34 1/2 ", "Bottom Braces")});
}

TEST(CabinetBoxList, StackedDrawerSeedHoldsAFloorWithoutDepth)
{
    // A stacked drawer has no partition depth: its seed floor (1, 0, 16.5) is
    // never written, the standard cabinet's floor comes after it; its back is
    // written, the standard cabinet without a back thickness adds none.
    const BoxPartRow stacked{.BoxFloorWidth = 16.5f, .BoxBackWidth = 17.5f, .BoxBackHeight = 28.25f,
                             .BoxBackQty = 1, .HasBox = true};
    const BoxPartRow standard{.BoxPartitionHeight = 27.5f, .BoxFloorWidth = 34.5f, .BoxPartitionDepth = 23,
                              .HasBox = true};
    EXPECT_EQ(MPARTSLIST(std::vector{kBaseSD, kBaseS, kBaseSD}, std::vector{stacked, standard, stacked}),
              (Lines{Title("MASTER CUTLIST FOR BASE CABINET BOXES"), Underline(37),
                     Row(" 1", " 23", " 34 1/2 ", "Floors"), "",
                     Row(" 2", " 28 1/4 ", " 17 1/2 ", "Backs"), "", "", ""}));
}

TEST(CabinetBoxList, OverheadNailers)
{
    // Ends without width, tops without depth and no partitions are never
    // written, so the nailers follow the heading.
    const auto lines = [](float upper, float lower) {
        const BoxPartRow row{.BoxEndHeight = 30, .BoxFloorWidth = 28.5f, .BoxNailerHeight = upper,
                             .BoxLowerNailerHeight = lower, .BoxBackWidth = 29.5f, .BoxBackQty = 1, .HasBox = true};
        return MPARTSLIST(std::vector{kOverheadS}, std::vector{row});
    };
    const std::string title = Title("MASTER CUTLIST FOR OVERHEAD CABINET BOXES");
    const std::string back = Row(" 1", " 30", " 29 1/2 ", "Backs");
    EXPECT_EQ(lines(3, 3), (Lines{title, Underline(41), Row(" 2", " 3", " 28 1/2 ", "Nailers"), "", back}));
    EXPECT_EQ(lines(3, 2.5f), (Lines{title, Underline(41), Row(" 1", " 3", " 28 1/2 ", "Nailers"),
                                     Row(" 1", " 2 1/2 ", " 28 1/2 ", "Nailers"), "", back}));
    // A lower nailer of height 0 is the last entry and is not written: no
    // empty line before the back.
    EXPECT_EQ(lines(3, 0), (Lines{title, Underline(41), Row(" 1", " 3", " 28 1/2 ", "Nailers"), back}));
}

TEST(DoorList, CountsEqualDoorsAndFrontsOfEveryCabinet)
{
    const std::vector<DoorFrontPartRow> rows{
        {.DoorCountA = 2, .FrontCountA = 2, .DoorWidthA = 15, .DoorHeightA = 30, .FrontWidthA = 15, .FrontHeightA = 6},
        {.DoorCountA = 1, .FrontCountA = 1, .DoorWidthA = 15, .DoorHeightA = 30, .FrontWidthA = 15, .FrontHeightA = 6},
    };
    EXPECT_EQ(DFCUTLIST(rows), (Lines{Title("MASTER CUTLIST FOR DOORS AND DRAWER FRONTS"), Underline(42),
                                      Row(" 3", " 15", " 30", "Doors"), "",
                                      Row(" 3", " 6", " 15", "Drawer Fronts")}));
    // Nothing to write: the heading and the empty line between the lists.
    EXPECT_EQ(DFCUTLIST(std::vector<DoorFrontPartRow>(2)),
              (Lines{Title("MASTER CUTLIST FOR DOORS AND DRAWER FRONTS"), Underline(42), ""}));
}

TEST(DrawerBoxList, StackedDrawerGroupsOfEqualHeightShareEntries)
{
    struct Case {
        float heights[3];
        Lines boxes;
        Lines sides;
    };
    // Counts 1, 3, 1; 14.5 wide, 21 deep.
    const Case cases[] = {
        {{5, 7, 9},
         {Box(" 1", " 5", " 14 1/2 ", " 21"), Box(" 3", " 7", " 14 1/2 ", " 21"), Box(" 1", " 9", " 14 1/2 ", " 21")},
         {Row(" 2", " 5", " 21", "Sides"), Row(" 6", " 7", " 21", "Sides"), Row(" 2", " 9", " 21", "Sides")}},
        {{5, 5, 9},
         {Box(" 4", " 5", " 14 1/2 ", " 21"), Box(" 1", " 9", " 14 1/2 ", " 21")},
         {Row(" 8", " 5", " 21", "Sides"), Row(" 2", " 9", " 21", "Sides")}},
        {{5, 7, 7},
         {Box(" 1", " 5", " 14 1/2 ", " 21"), Box(" 4", " 7", " 14 1/2 ", " 21")},
         {Row(" 2", " 5", " 21", "Sides"), Row(" 8", " 7", " 21", "Sides")}},
        {{6, 8, 6},
         {Box(" 2", " 6", " 14 1/2 ", " 21"), Box(" 3", " 8", " 14 1/2 ", " 21")},
         {Row(" 4", " 6", " 21", "Sides"), Row(" 6", " 8", " 21", "Sides")}},
        {{5, 5, 5}, {Box(" 5", " 5", " 14 1/2 ", " 21")}, {Row(" 10", " 5", " 21", "Sides")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heights[0] * 100 + c.heights[1] * 10 + c.heights[2]);
        const DrawerBoxPartRow row{.DrawerBoxCountA = 1, .DrawerBoxCountB = 3, .DrawerBoxCountC = 1,
                                   .DrawerBoxSideLength = 21, .DrawerBoxWidth = 14.5f, .DrawerBoxEndLength = 13,
                                   .DrawerBoxHeightA = c.heights[0], .DrawerBoxHeightB = c.heights[1],
                                   .DrawerBoxHeightC = c.heights[2], .DrawerBoxBottomWidth = 13.4375f,
                                   .DrawerBoxBottomLength = 20.4375f};
        const Lines lines = DBCUTLIST(std::vector{kBaseSD}, std::vector{row});
        EXPECT_EQ(Filtered(lines, "  BOXES"), c.boxes);
        EXPECT_EQ(Filtered(lines, "Sides"), c.sides);
        EXPECT_EQ(Filtered(lines, "Bottoms"), Lines{Row(" 5", " 13 7/16 ", " 20 7/16 ", "Bottoms")});
    }
}

TEST(DrawerBoxList, ListsByHeightWhateverTheCount)
{
    // Group B of a base row is not read; a listed entry of quantity 0 has a
    // blank quantity cell, a width of 0 a blank width cell.
    const DrawerBoxPartRow row{.DrawerBoxCountA = 0, .DrawerBoxCountB = 4, .DrawerBoxSideLength = 21,
                               .DrawerBoxEndLength = 13, .DrawerBoxHeightA = 4.5f, .DrawerBoxHeightB = 7};
    const Lines expected{Title("MASTER CUTLIST FOR DRAWER BOXES"), Underline(31),
                         Box("", " 4 1/2 ", "", " 21"), "", "", "",
                         Row("", " 4 1/2 ", " 13", "Ends"), "",
                         Row("", " 4 1/2 ", " 21", "Sides"), ""};
    EXPECT_EQ(DBCUTLIST(std::vector{kBaseS, kOverheadS}, std::vector{row, row}), expected);

    // Overhead cabinets only: the heading and the five empty lines.
    EXPECT_EQ(DBCUTLIST(std::vector{kOverheadS}, std::vector{row}),
              (Lines{Title("MASTER CUTLIST FOR DRAWER BOXES"), Underline(31), "", "", "", "", ""}));
}

}  // namespace
