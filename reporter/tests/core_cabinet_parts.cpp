// The part sizes Tallycut works out from one saved cabinet of each kind.
// Every expected value is worked out by hand from the shop standards of
// savedcabinets.h (H 34 1/2, D 24, stiles and rails 1 1/2, apron 1 1/2,
// kick 4 x 3, drawer 5 1/2, drawer material 1/2, box 3/4, door overlay 1/2,
// nailer 3 1/2, top 1 1/2, clearances 1, front overlays 3/8, drawer depth 21,
// face 3/4, corner stile 3, bottom rail 1 1/2, door overlays 3/8, floor 3/4,
// back 1/4 overlapping 1/2), with a nailer thickness of 3/4 and a dovetail
// depth of 1/4 so that every formula term shows.
//
// Base values every base cabinet shares: stile length 34.5 - (1.5 + 4) = 29;
// center stile length 29 - 1.5 - 1.5 = 26; kick line 4 + (1.5 - .75) = 4.75;
// back height 33 - 4.75 = 28.25; door height 29 - (5.5 + 1.5 + 1.5 + 1.5)
// + .75 = 19.75; short partition length (24 - .75) - .75 = 22.5; end width
// 24 - .75 = 23.25 (the back overlay .5 is not the box .75); partition depth
// 23.25 - .25 = 23; end height 33; partition height 34.5 - (2.25 + 4.75) =
// 27.5; short partition height 1.5 + 5.5 = 7; front height 5.5 + .75 = 6.25;
// drawer height 5.5 - 1 = 4.5; bottom length 21 - (1 - .4375) = 20.4375.

#include "reporter/core/cabinetparts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "main/testsupport/savedcabinets.h"

using namespace tallycut;
using orbeny::CabinetFileRecord;
using orbeny::Orientation;
using Type = orbeny::CabinetType;

namespace {

template <class Row, std::size_t N>
using Columns = std::array<std::pair<const char*, float Row::*>, N>;

#define COL(row, name) std::pair<const char*, float row::*>{#name, &row::name}
constexpr Columns<BoxPartRow, 23> kBoxColumns{
    COL(BoxPartRow, BoxPartitionQty), COL(BoxPartRow, BoxShortPartitionQty), COL(BoxPartRow, BoxTopSupportQty),
    COL(BoxPartRow, BoxNailerQty), COL(BoxPartRow, BoxEndWidth), COL(BoxPartRow, BoxEndHeight),
    COL(BoxPartRow, BoxPartitionHeight), COL(BoxPartRow, BoxShortPartitionHeight),
    COL(BoxPartRow, BoxShortPartitionLength), COL(BoxPartRow, BoxFloorWidth), COL(BoxPartRow, BoxNailerHeight),
    COL(BoxPartRow, BoxLowerNailerHeight), COL(BoxPartRow, BoxKickHeight), COL(BoxPartRow, BoxKickLength),
    COL(BoxPartRow, BoxSecondKickLength), COL(BoxPartRow, BoxCornerFloorWidth),
    COL(BoxPartRow, BoxCornerFloorLength), COL(BoxPartRow, BoxSecondEndWidth), COL(BoxPartRow, BoxPartitionDepth),
    COL(BoxPartRow, BoxBackWidth), COL(BoxPartRow, BoxBackHeight), COL(BoxPartRow, BoxTopSupportLength),
    COL(BoxPartRow, BoxBackQty)};
constexpr Columns<FaceFramePartRow, 20> kFrameColumns{
    COL(FaceFramePartRow, FrameStileQty), COL(FaceFramePartRow, FrameCenterStileQty),
    COL(FaceFramePartRow, FrameRailQty), COL(FaceFramePartRow, FrameStileWidth),
    COL(FaceFramePartRow, FrameStileLength), COL(FaceFramePartRow, FrameCenterStileWidth),
    COL(FaceFramePartRow, FrameCenterStileLength), COL(FaceFramePartRow, FrameBlindEndStileWidth),
    COL(FaceFramePartRow, FrameBlindEndStileLength), COL(FaceFramePartRow, FrameCornerStileWidth),
    COL(FaceFramePartRow, FrameCornerStileLength), COL(FaceFramePartRow, FrameApronWidth),
    COL(FaceFramePartRow, FrameApronLength), COL(FaceFramePartRow, FrameSecondApronLength),
    COL(FaceFramePartRow, FrameRailWidth), COL(FaceFramePartRow, FrameRailLength),
    COL(FaceFramePartRow, FrameSecondRailLength), COL(FaceFramePartRow, FrameBottomRailWidth),
    COL(FaceFramePartRow, FrameBottomRailLength), COL(FaceFramePartRow, FrameSecondBottomRailLength)};
constexpr Columns<DrawerBoxPartRow, 11> kDrawerColumns{
    COL(DrawerBoxPartRow, DrawerBoxCountA), COL(DrawerBoxPartRow, DrawerBoxCountB),
    COL(DrawerBoxPartRow, DrawerBoxCountC), COL(DrawerBoxPartRow, DrawerBoxSideLength),
    COL(DrawerBoxPartRow, DrawerBoxWidth), COL(DrawerBoxPartRow, DrawerBoxEndLength),
    COL(DrawerBoxPartRow, DrawerBoxHeightA), COL(DrawerBoxPartRow, DrawerBoxHeightB),
    COL(DrawerBoxPartRow, DrawerBoxHeightC), COL(DrawerBoxPartRow, DrawerBoxBottomWidth),
    COL(DrawerBoxPartRow, DrawerBoxBottomLength)};
constexpr Columns<DoorFrontPartRow, 15> kDoorColumns{
    COL(DoorFrontPartRow, DoorCountA), COL(DoorFrontPartRow, DoorCountB), COL(DoorFrontPartRow, FrontCountA),
    COL(DoorFrontPartRow, FrontCountB), COL(DoorFrontPartRow, FrontCountC), COL(DoorFrontPartRow, DoorWidthA),
    COL(DoorFrontPartRow, DoorHeightA), COL(DoorFrontPartRow, DoorWidthB), COL(DoorFrontPartRow, DoorHeightB),
    COL(DoorFrontPartRow, FrontWidthA), COL(DoorFrontPartRow, FrontHeightA), COL(DoorFrontPartRow, FrontWidthB),
    COL(DoorFrontPartRow, FrontHeightB), COL(DoorFrontPartRow, FrontWidthC), COL(DoorFrontPartRow, FrontHeightC)};
#undef COL

template <class Row, std::size_t N>
void ExpectColumns(const Row& got, const Row& want, const Columns<Row, N>& columns)
{
    for (const auto& [name, member] : columns)
        EXPECT_EQ(got.*member, want.*member) << name;
}

struct Expected {
    CabinetKind kind;
    BoxPartRow box;
    FaceFramePartRow frame;
    DrawerBoxPartRow drawers;
    DoorFrontPartRow doors;
};

void ExpectParts(const CabinetFileRecord& record, const Expected& want)
{
    const std::variant<CabinetParts, std::string> derived = DeriveCabinetParts(record);
    ASSERT_TRUE(std::holds_alternative<CabinetParts>(derived)) << std::get<std::string>(derived);
    const CabinetParts* got = &std::get<CabinetParts>(derived);
    EXPECT_EQ(got->kind, want.kind);
    {
        SCOPED_TRACE("box");
        ExpectColumns(got->box, want.box, kBoxColumns);
        EXPECT_EQ(got->box.HasBox, want.box.HasBox);
    }
    {
        SCOPED_TRACE("face frame");
        ExpectColumns(got->frame, want.frame, kFrameColumns);
    }
    {
        SCOPED_TRACE("drawer boxes");
        ExpectColumns(got->drawerBoxes, want.drawers, kDrawerColumns);
    }
    {
        SCOPED_TRACE("doors and fronts");
        ExpectColumns(got->doorsAndFronts, want.doors, kDoorColumns);
    }
}

// The standards with every term of the formulas above 0, and a nailer
// thickness, which no formula reads (a save stores 0 there).
CabinetFileRecord WithAllTerms(CabinetFileRecord r)
{
    r.NailerThickness = 0.75f;
    r.DovetailDepth = 0.25f;
    return r;
}

CabinetFileRecord Changed(CabinetFileRecord r, float CabinetFileRecord::*member, float value)
{
    r.*member = value;
    return r;
}

CabinetParts Parts(const CabinetFileRecord& r)
{
    const auto parts = DeriveCabinetParts(r);
    EXPECT_TRUE(std::holds_alternative<CabinetParts>(parts));
    const CabinetParts* got = std::get_if<CabinetParts>(&parts);
    return got ? *got : CabinetParts{};
}

// What makes a record none whose parts can be listed; empty when it is one.
std::string WhyNoParts(const CabinetFileRecord& r)
{
    const auto parts = DeriveCabinetParts(r);
    const std::string* why = std::get_if<std::string>(&parts);
    return why ? *why : std::string();
}

const std::string kNotListable = "ONE OF ITS SIZES IS NOT A NUMBER, OR TOO LARGE FOR A LIST.";

TEST(CabinetParts, StandardBase)
{
    // W 36, N 2: apron 36 - 3 = 33, opening (33 - 1.5) / 2 = 15.75, no
    // partitions (Int(1) - 1), floor 36 - 1.5 = 34.5, back 34.5 + 1 = 35.5,
    // door 15.75 + 1 = 16.75; drawer 15.75 - 1 = 14.75 wide, end
    // (15.75 - 2) + .5 = 14.25, bottom 14.25 + .4375; short partitions and
    // top supports 24 - .75 - .75 - .25 = 22.25.
    ExpectParts(WithAllTerms(savedcabinets::BaseCabinet("S", 36, 2)),
                {{Orientation::Base, Type::Standard},
                 {.BoxPartitionQty = 0, .BoxShortPartitionQty = 4, .BoxTopSupportQty = 2, .BoxNailerQty = 1,
                  .BoxEndWidth = 23.25f, .BoxEndHeight = 33, .BoxPartitionHeight = 27.5f,
                  .BoxShortPartitionHeight = 7, .BoxShortPartitionLength = 22.25f, .BoxFloorWidth = 34.5f,
                  .BoxNailerHeight = 3.5f, .BoxKickHeight = 4.75f, .BoxKickLength = 36, .BoxPartitionDepth = 23,
                  .BoxBackWidth = 35.5f, .BoxBackHeight = 28.25f, .BoxTopSupportLength = 22.25f, .BoxBackQty = 1,
                  .HasBox = true},
                 {.FrameStileQty = 2, .FrameCenterStileQty = 1, .FrameRailQty = 2, .FrameStileWidth = 1.5f,
                  .FrameStileLength = 29, .FrameCenterStileWidth = 1.5f, .FrameCenterStileLength = 26,
                  .FrameBlindEndStileLength = 26, .FrameCornerStileLength = 26, .FrameApronWidth = 1.5f,
                  .FrameApronLength = 33, .FrameRailWidth = 1.5f, .FrameRailLength = 15.75f,
                  .FrameBottomRailWidth = 1.5f, .FrameBottomRailLength = 33},
                 {.DrawerBoxCountA = 2, .DrawerBoxSideLength = 21, .DrawerBoxWidth = 14.75f,
                  .DrawerBoxEndLength = 14.25f, .DrawerBoxHeightA = 4.5f, .DrawerBoxBottomWidth = 14.6875f,
                  .DrawerBoxBottomLength = 20.4375f},
                 {.DoorCountA = 2, .FrontCountA = 2, .DoorWidthA = 16.75f, .DoorHeightA = 19.75f,
                  .FrontWidthA = 16.75f, .FrontHeightA = 6.25f}});
}

TEST(CabinetParts, OtherBaseTypes)
{
    struct Case {
        const char* type;
        float length, openings, cornerDepth;
        Expected want;
    };
    // Only what differs by type; the shared values are those above.
    const Case cases[] = {
        // SS, W 48, N 4: one partition (Int(2) - 1); opening (45 - 4.5) / 4 =
        // 10.125; floor 48 - 3 = 45; short partitions 8 - 2 - 1 = 5.
        {"SS", 48, 4, 0,
         {{Orientation::Base, Type::StandardSlideIn},
          {.BoxPartitionQty = 1, .BoxShortPartitionQty = 5, .BoxTopSupportQty = 3, .BoxFloorWidth = 45,
           .BoxKickLength = 48, .BoxBackWidth = 46},
          {.FrameStileQty = 2, .FrameCenterStileQty = 3, .FrameRailQty = 4, .FrameApronLength = 45,
           .FrameRailLength = 10.125f, .FrameBottomRailLength = 45},
          {.DrawerBoxCountA = 4, .DrawerBoxWidth = 9.125f, .DrawerBoxEndLength = 8.625f,
           .DrawerBoxBottomWidth = 9.0625f},
          {.DoorCountA = 4, .FrontCountA = 4, .DoorWidthA = 11.125f, .FrontWidthA = 11.125f}}},
        // SC, W 30, N 1: Int(.5) - 1 = -1 gives no partition; opening 27;
        // floor 30 - (1.5 + .75) = 27.75; short partitions 2 - 1 - 0 = 1.
        {"SC", 30, 1, 0,
         {{Orientation::Base, Type::StandardCorner},
          {.BoxPartitionQty = 0, .BoxShortPartitionQty = 1, .BoxTopSupportQty = 2, .BoxFloorWidth = 27.75f,
           .BoxKickLength = 30, .BoxBackWidth = 28.75f},
          {.FrameStileQty = 2, .FrameCenterStileQty = 0, .FrameRailQty = 1, .FrameApronLength = 27,
           .FrameRailLength = 27, .FrameBottomRailLength = 27},
          {.DrawerBoxCountA = 1, .DrawerBoxWidth = 26, .DrawerBoxEndLength = 25.5f,
           .DrawerBoxBottomWidth = 25.9375f},
          {.DoorCountA = 1, .FrontCountA = 1, .DoorWidthA = 28, .FrontWidthA = 28}}},
        // C, W 37.5, N 3: apron 36; opening (36 - 3 - 3) / 3 = 10; kick
        // 37.5 + 3; floor 36; one stile and a corner stile; 6 - 1 short partitions.
        {"C", 37.5f, 3, 0,
         {{Orientation::Base, Type::Corner},
          {.BoxPartitionQty = 0, .BoxShortPartitionQty = 5, .BoxTopSupportQty = 2, .BoxFloorWidth = 36,
           .BoxKickLength = 40.5f, .BoxBackWidth = 37},
          {.FrameStileQty = 1, .FrameCenterStileQty = 2, .FrameRailQty = 3, .FrameCornerStileWidth = 3,
           .FrameApronLength = 36, .FrameRailLength = 10, .FrameBottomRailLength = 36},
          {.DrawerBoxCountA = 3, .DrawerBoxWidth = 9, .DrawerBoxEndLength = 8.5f, .DrawerBoxBottomWidth = 8.9375f},
          {.DoorCountA = 3, .FrontCountA = 3, .DoorWidthA = 11, .FrontWidthA = 11}}},
        // BE, W 42.5, N 2, corner depth 24: W' = 42, apron 40.5, opening
        // (42 - (24 + 3 + 1.5 + 1.5)) / 2 = 6, kick 42, floor 40.5; one
        // stile and a blind-end stile 3 + 3.
        {"BE", 42.5f, 2, 24,
         {{Orientation::Base, Type::BlindEnd},
          {.BoxPartitionQty = 0, .BoxShortPartitionQty = 4, .BoxTopSupportQty = 2, .BoxFloorWidth = 40.5f,
           .BoxKickLength = 42, .BoxBackWidth = 41.5f},
          {.FrameStileQty = 1, .FrameCenterStileQty = 1, .FrameRailQty = 2, .FrameBlindEndStileWidth = 6,
           .FrameApronLength = 40.5f, .FrameRailLength = 6, .FrameBottomRailLength = 40.5f},
          {.DrawerBoxCountA = 2, .DrawerBoxWidth = 5, .DrawerBoxEndLength = 4.5f, .DrawerBoxBottomWidth = 4.9375f},
          {.DoorCountA = 2, .FrontCountA = 2, .DoorWidthA = 7, .FrontWidthA = 7}}},
        // CBE (stored "CB"), W 50.5, N 2, corner depth 24: W' = 50 is the
        // apron, opening (50 - (24 + 6 + 1.5)) / 2 = 9.25, kick 50 + 3, floor
        // 48.5; no stile, a corner and a blind-end stile; 4 - 1 short partitions.
        {"CBE", 50.5f, 2, 24,
         {{Orientation::Base, Type::CornerBlindEnd},
          {.BoxPartitionQty = 0, .BoxShortPartitionQty = 3, .BoxTopSupportQty = 2, .BoxFloorWidth = 48.5f,
           .BoxKickLength = 53, .BoxBackWidth = 49.5f},
          {.FrameStileQty = 0, .FrameCenterStileQty = 1, .FrameRailQty = 2, .FrameBlindEndStileWidth = 6,
           .FrameCornerStileWidth = 3, .FrameApronLength = 50, .FrameRailLength = 9.25f,
           .FrameBottomRailLength = 50},
          {.DrawerBoxCountA = 2, .DrawerBoxWidth = 8.25f, .DrawerBoxEndLength = 7.75f,
           .DrawerBoxBottomWidth = 8.1875f},
          {.DoorCountA = 2, .FrontCountA = 2, .DoorWidthA = 10.25f, .FrontWidthA = 10.25f}}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.type);
        // The values every base type shares.
        BoxPartRow& box = c.want.box;
        box.BoxNailerQty = 1;
        box.BoxEndWidth = 23.25f, box.BoxEndHeight = 33, box.BoxPartitionHeight = 27.5f;
        box.BoxShortPartitionHeight = 7, box.BoxShortPartitionLength = 22.25f, box.BoxNailerHeight = 3.5f;
        box.BoxKickHeight = 4.75f, box.BoxPartitionDepth = 23, box.BoxBackHeight = 28.25f;
        box.BoxTopSupportLength = 22.25f, box.BoxBackQty = 1, box.HasBox = true;
        FaceFramePartRow& frame = c.want.frame;
        frame.FrameStileWidth = 1.5f, frame.FrameStileLength = 29, frame.FrameCenterStileWidth = 1.5f;
        frame.FrameCenterStileLength = frame.FrameBlindEndStileLength = frame.FrameCornerStileLength = 26;
        frame.FrameApronWidth = frame.FrameRailWidth = frame.FrameBottomRailWidth = 1.5f;
        DrawerBoxPartRow& drawers = c.want.drawers;
        drawers.DrawerBoxSideLength = 21, drawers.DrawerBoxHeightA = 4.5f, drawers.DrawerBoxBottomLength = 20.4375f;
        c.want.doors.DoorHeightA = 19.75f, c.want.doors.FrontHeightA = 6.25f;

        ExpectParts(WithAllTerms(savedcabinets::BaseCabinet(c.type, c.length, c.openings, c.cornerDepth)), c.want);
    }
}

TEST(CabinetParts, OutsideCorner)
{
    // Left depth D 24, right depth N 36: end widths 23.25 and 36 - 1.5 =
    // 34.5; face spans 36 - 3 = 33 and 24 - 3 = 21, doors 34 and 22; kicks
    // 36 - 3 and 24 - 3; the left end is the narrower, so the corner floor is
    // (24 - .75) - .75 = 22.5 by 34.5; drawer on the left: 33 - 1 wide, end
    // (33 - 2) + .5; its runners reach along the left side, (24 - .75) - .75.
    ExpectParts(WithAllTerms(savedcabinets::OutsideCornerCabinet(24, 36, "L")),
                {{Orientation::Base, Type::OutsideCorner},
                 {.BoxShortPartitionQty = 2, .BoxTopSupportQty = 2, .BoxEndWidth = 23.25f, .BoxEndHeight = 33,
                  .BoxShortPartitionHeight = 7, .BoxShortPartitionLength = 22.5f, .BoxKickHeight = 4.75f,
                  .BoxKickLength = 33, .BoxSecondKickLength = 21, .BoxCornerFloorWidth = 22.5f,
                  .BoxCornerFloorLength = 34.5f, .BoxSecondEndWidth = 34.5f, .BoxTopSupportLength = 22.5f,
                  .HasBox = true},
                 {.FrameStileQty = 4, .FrameRailQty = 1, .FrameStileWidth = 1.5f, .FrameStileLength = 29,
                  .FrameApronWidth = 1.5f, .FrameApronLength = 33, .FrameSecondApronLength = 21,
                  .FrameRailWidth = 1.5f, .FrameRailLength = 33, .FrameSecondRailLength = 21,
                  .FrameBottomRailWidth = 1.5f, .FrameBottomRailLength = 33, .FrameSecondBottomRailLength = 21},
                 {.DrawerBoxCountA = 1, .DrawerBoxSideLength = 21, .DrawerBoxWidth = 32, .DrawerBoxEndLength = 31.5f,
                  .DrawerBoxHeightA = 4.5f, .DrawerBoxBottomWidth = 31.9375f, .DrawerBoxBottomLength = 20.4375f},
                 {.DoorCountA = 1, .DoorCountB = 1, .FrontCountA = 1, .FrontCountB = 1, .DoorWidthA = 34,
                  .DoorHeightA = 19.75f, .DoorWidthB = 22, .DoorHeightB = 19.75f, .FrontWidthA = 34,
                  .FrontHeightA = 6.25f, .FrontWidthB = 22, .FrontHeightB = 6.25f}});
}

TEST(CabinetParts, OutsideCornerDrawerSideAndFloor)
{
    // Left depth 36, right depth 24: end widths 35.25 and 22.5; the left end
    // is the wider, so the floor is 22.5 by (36 - .75) - .75 = 34.5.
    const CabinetParts right = Parts(WithAllTerms(savedcabinets::OutsideCornerCabinet(36, 24, "R")));
    EXPECT_EQ(right.box.BoxCornerFloorWidth, 22.5f);
    EXPECT_EQ(right.box.BoxCornerFloorLength, 34.5f);
    // A drawer on the right fills the second face, 36 - 3 = 33, and its
    // runners reach (24 - .75) - .75.
    EXPECT_EQ(right.drawerBoxes.DrawerBoxWidth, 32);
    EXPECT_EQ(right.drawerBoxes.DrawerBoxEndLength, 31.5f);
    EXPECT_EQ(right.box.BoxShortPartitionLength, 22.5f);
    EXPECT_EQ(right.box.BoxTopSupportLength, 22.5f);

    // Equal end widths, 24 - .75 and 24.75 - 1.5, count as the left being wider.
    const CabinetParts equal = Parts(WithAllTerms(savedcabinets::OutsideCornerCabinet(24, 24.75f, "L")));
    EXPECT_EQ(equal.box.BoxCornerFloorWidth, 23.25f);
    EXPECT_EQ(equal.box.BoxCornerFloorLength, 22.5f);

    // No drawer side: the frame keeps its drawer opening, but there is no
    // drawer box and no front; the runners as with a left drawer.
    const CabinetParts none = Parts(WithAllTerms(savedcabinets::OutsideCornerCabinet(24, 36, "")));
    EXPECT_EQ(none.drawerBoxes, DrawerBoxPartRow{});
    EXPECT_EQ(none.doorsAndFronts.FrontCountA, 0);
    EXPECT_EQ(none.doorsAndFronts.FrontCountB, 0);
    EXPECT_EQ(none.doorsAndFronts.DoorCountA, 1);
    EXPECT_EQ(none.frame.FrameRailQty, 1);
    EXPECT_EQ(none.box.BoxShortPartitionQty, 2);
    EXPECT_EQ(none.box.BoxTopSupportLength, 22.5f);

    // No drawer opening: no rails, short partitions, drawer box or fronts;
    // the doors reach up to the apron, 29 - 3 + .75; the top supports keep
    // their length.
    CabinetFileRecord open = WithAllTerms(savedcabinets::OutsideCornerCabinet(24, 36, "L"));
    open.DrawerOpeningHeight = 0;
    const CabinetParts noDrawer = Parts(open);
    EXPECT_EQ(noDrawer.frame.FrameRailQty, 0);
    EXPECT_EQ(noDrawer.box.BoxShortPartitionQty, 0);
    EXPECT_EQ(noDrawer.box.BoxShortPartitionLength, 0);
    EXPECT_EQ(noDrawer.box.BoxTopSupportLength, 22.5f);
    EXPECT_EQ(noDrawer.drawerBoxes, DrawerBoxPartRow{});
    EXPECT_EQ(noDrawer.doorsAndFronts.FrontCountA + noDrawer.doorsAndFronts.FrontCountB, 0);
    EXPECT_EQ(noDrawer.doorsAndFronts.DoorHeightA, 26.75f);
    EXPECT_EQ(noDrawer.doorsAndFronts.DoorHeightB, 26.75f);
}

TEST(CabinetParts, StackedDrawer)
{
    // W 18, three drawers below a top drawer of 6.5, no bottom drawer:
    // stack 29 - 1.5 = 27.5; remaining drawers ((27.5 - ((6.5 + 4.5) + 1.5))
    // / 3) - 1 = 4; top drawer 5.5; opening 18 - 3 = 15; kick line
    // 4 + (1.5 - .75); floor 18 - 1.5 = 16.5; fronts 6.5 + .75, 4 + 1 + .75
    // and, for the absent bottom drawer, 0 + 1 + .75, all 15 + 1 wide; the
    // stile is wider than the box material: 4 nailers, 8 short partitions as
    // high as the nailers, 3.5; short partitions and top supports 24 - .75 -
    // .75 - .25 = 22.25.
    ExpectParts(WithAllTerms(savedcabinets::StackedDrawerCabinet(18, 3, 6.5f, 0)),
                {{Orientation::Base, Type::StackedDrawer},
                 {.BoxShortPartitionQty = 8, .BoxTopSupportQty = 2, .BoxNailerQty = 4, .BoxEndWidth = 23.25f,
                  .BoxEndHeight = 33, .BoxShortPartitionHeight = 3.5f, .BoxShortPartitionLength = 22.25f,
                  .BoxFloorWidth = 16.5f, .BoxNailerHeight = 3.5f, .BoxKickHeight = 4.75f, .BoxKickLength = 18,
                  .BoxBackWidth = 17.5f, .BoxBackHeight = 28.25f, .BoxTopSupportLength = 22.25f, .BoxBackQty = 1,
                  .HasBox = true},
                 {.FrameStileQty = 2, .FrameRailQty = 3, .FrameStileWidth = 1.5f, .FrameStileLength = 29,
                  .FrameApronWidth = 1.5f, .FrameApronLength = 15, .FrameRailWidth = 1.5f, .FrameRailLength = 15,
                  .FrameBottomRailWidth = 1.5f, .FrameBottomRailLength = 15},
                 {.DrawerBoxCountA = 1, .DrawerBoxCountB = 3, .DrawerBoxSideLength = 21, .DrawerBoxWidth = 14,
                  .DrawerBoxEndLength = 13.5f, .DrawerBoxHeightA = 5.5f, .DrawerBoxHeightB = 4,
                  .DrawerBoxBottomWidth = 13.9375f, .DrawerBoxBottomLength = 20.4375f},
                 {.FrontCountA = 1, .FrontCountB = 3, .FrontWidthA = 16, .FrontHeightA = 7.25f, .FrontWidthB = 16,
                  .FrontHeightB = 5.75f, .FrontWidthC = 16, .FrontHeightC = 1.75f}});
}

TEST(CabinetParts, StackedDrawerCases)
{
    struct Case {
        const char* name;
        float remaining, top, bottom, bottomRail;
        float counts[3], heights[3], bottomFront;
    };
    const Case cases[] = {
        // Bottom drawer 10 below two: ((27.5 - ((1.5 + 3) + 10)) / 2) - 1.
        {"bottom only", 3, 0, 10, 1.5f, {0, 2, 1}, {0, 5.5f, 9}, 10.75f},
        // ((27.5 - (((6.5 + 1.5) + 4.5) + 10)) / 2) - 1.
        {"top and bottom", 3, 6.5f, 10, 1.5f, {1, 2, 1}, {5.5f, 1.5f, 9}, 10.75f},
        // ((27.5 - (4.5 + 1.5)) / 4) - 1.
        {"neither", 4, 0, 0, 1.5f, {0, 4, 0}, {0, 4.375f, 0}, 1.75f},
        // A negative height is no drawer.
        {"negative top", 4, -1, 0, 1.5f, {0, 4, 0}, {0, 4.375f, 0}, 1.75f},
        // The bottom drawer is the only one below: no remaining drawers.
        {"bottom is the last", 1, 0, 10, 1.5f, {0, 0, 1}, {0, 0, 9}, 10.75f},
        // Without a bottom rail the bottom front has no bottom overlay:
        // ((27.5 - ((0 + 3) + 10)) / 2) - 1; front 9 + 1 + .375.
        {"no bottom rail", 3, 0, 10, 0, {0, 2, 1}, {0, 6.25f, 9}, 10.375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CabinetFileRecord r = WithAllTerms(savedcabinets::StackedDrawerCabinet(18, c.remaining, c.top, c.bottom));
        r.BottomRailHeight = c.bottomRail;
        const CabinetParts p = Parts(r);
        const DrawerBoxPartRow& d = p.drawerBoxes;
        EXPECT_EQ(d.DrawerBoxCountA, c.counts[0]);
        EXPECT_EQ(d.DrawerBoxCountB, c.counts[1]);
        EXPECT_EQ(d.DrawerBoxCountC, c.counts[2]);
        EXPECT_EQ(d.DrawerBoxHeightA, c.heights[0]);
        EXPECT_EQ(d.DrawerBoxHeightB, c.heights[1]);
        EXPECT_EQ(d.DrawerBoxHeightC, c.heights[2]);
        EXPECT_EQ(p.doorsAndFronts.FrontCountA, c.counts[0]);
        EXPECT_EQ(p.doorsAndFronts.FrontCountB, c.counts[1]);
        EXPECT_EQ(p.doorsAndFronts.FrontCountC, c.counts[2]);
        EXPECT_EQ(p.doorsAndFronts.FrontHeightC, c.bottomFront);
        // Nailers and short partitions follow the top drawer.
        const bool top = c.top > 0;
        EXPECT_EQ(p.box.BoxNailerQty, top ? c.remaining + 1 : c.remaining);
        EXPECT_EQ(p.box.BoxShortPartitionQty, top ? 2 * c.remaining + 2 : 2 * c.remaining);
    }

    // A stile no wider than the box material carries no runners: one nailer,
    // no short partitions; the top supports keep their length.
    CabinetFileRecord narrow = WithAllTerms(savedcabinets::StackedDrawerCabinet(18, 3, 6.5f, 0));
    narrow.StileWidth = 0.75f;
    const BoxPartRow box = Parts(narrow).box;
    EXPECT_EQ(box.BoxNailerQty, 1);
    EXPECT_EQ(box.BoxShortPartitionQty, 0);
    EXPECT_EQ(box.BoxShortPartitionHeight, 0);
    EXPECT_EQ(box.BoxShortPartitionLength, 0);
    EXPECT_EQ(box.BoxTopSupportLength, 22.25f);
}

TEST(CabinetParts, Overhead)
{
    // S, W 36.25, N 2, H 30 (overhead standards: depth 12, stiles 1.5, corner
    // stile 2, box .75, overlay .5, top rail 2, bottom rail 1.5, face .75,
    // nailers 3 and 2.5, back .25 overlapping .5): ends 12 - .75, partition
    // depth 11.25 - .25, door (30 - 3.5) + .75, partition (30 - 1.5) - .75,
    // center stile 30 - 3.5; tops 36.25 - 1.5, opening (36.25 - 4.5) / 2 =
    // 15.875, rails 36.25 - 3; no partition by the count (Int(1) - 1), but
    // one for a cabinet wider than 36 and taller than 24.
    ExpectParts(savedcabinets::OverheadCabinet("S", 36.25f, 2, 30),
                {{Orientation::Overhead, Type::Standard},
                 {.BoxPartitionQty = 1, .BoxEndWidth = 11.25f, .BoxEndHeight = 30, .BoxPartitionHeight = 27.75f,
                  .BoxFloorWidth = 34.75f, .BoxNailerHeight = 3, .BoxLowerNailerHeight = 2.5f,
                  .BoxPartitionDepth = 11, .BoxBackWidth = 35.75f, .BoxBackQty = 1, .HasBox = true},
                 {.FrameStileQty = 2, .FrameCenterStileQty = 1, .FrameStileWidth = 1.5f, .FrameStileLength = 30,
                  .FrameCenterStileWidth = 1.5f, .FrameCenterStileLength = 26.5f,
                  .FrameBlindEndStileLength = 26.5f, .FrameCornerStileLength = 26.5f, .FrameApronWidth = 2,
                  .FrameApronLength = 33.25f, .FrameRailWidth = 1.5f, .FrameRailLength = 33.25f},
                 {},
                 {.DoorCountA = 2, .DoorWidthA = 16.875f, .DoorHeightA = 27.25f}});
}

TEST(CabinetParts, OverheadTypes)
{
    struct Case {
        const char* code;
        Type type;
        float length, openings, cornerDepth;
        float tops, opening, rails, stiles, blindEnd, corner;
    };
    const Case cases[] = {
        // Tops 30 - 3, opening (30 - 4.5) / 2.
        {"SS", Type::StandardSlideIn, 30, 2, 0, 27, 12.75f, 27, 2, 0, 0},
        // Tops (24 - 1.5) - .75, opening 24 - 3.
        {"SC", Type::StandardCorner, 24, 1, 0, 21.75f, 21, 21, 2, 0, 0},
        // Tops (26 - .75) - 2, opening (26 - (1.5 + 2 + 1.5)) / 2, rails 26 - 1.5.
        {"C", Type::Corner, 26, 2, 0, 23.25f, 10.5f, 24.5f, 1, 0, 2},
        // The corner depth 12 is the one the overhead screen saves: W' 36,
        // tops 36 - 1.5, opening 36 - (12 + 1.5 + 2), rails 36 - 1.5,
        // blind-end stile 2 + 2.
        {"BE", Type::BlindEnd, 36.5f, 1, 12, 34.5f, 20.5f, 34.5f, 2, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const CabinetParts p = Parts(savedcabinets::OverheadCabinet(c.code, c.length, c.openings, 30, c.cornerDepth));
        EXPECT_EQ(p.kind, (CabinetKind{Orientation::Overhead, c.type}));
        EXPECT_EQ(p.box.BoxFloorWidth, c.tops);
        EXPECT_EQ(p.box.BoxBackWidth, c.tops + 1);
        EXPECT_EQ(p.box.BoxPartitionQty, 0);
        EXPECT_EQ(p.doorsAndFronts.DoorWidthA, c.opening + 1);
        EXPECT_EQ(p.frame.FrameApronLength, c.rails);
        EXPECT_EQ(p.frame.FrameRailLength, c.rails);
        EXPECT_EQ(p.frame.FrameStileQty, c.stiles);
        EXPECT_EQ(p.frame.FrameBlindEndStileWidth, c.blindEnd);
        EXPECT_EQ(p.frame.FrameCornerStileWidth, c.corner);
    }
}

TEST(CabinetParts, PartitionCounts)
{
    struct Case {
        CabinetFileRecord record;
        float partitions;
    };
    const Case cases[] = {
        {savedcabinets::BaseCabinet("S", 36, 1), 0},
        {savedcabinets::BaseCabinet("S", 36, 4), 1},
        {savedcabinets::BaseCabinet("S", 36, 5), 1},
        {savedcabinets::BaseCabinet("S", 72, 7), 2},
        // 36 is not wider than 36; 24 is not taller than 24.
        {savedcabinets::OverheadCabinet("S", 36, 2, 30), 0},
        {savedcabinets::OverheadCabinet("S", 40, 2, 24), 0},
        {savedcabinets::OverheadCabinet("S", 36.25f, 1, 30), 0},
        {savedcabinets::OverheadCabinet("S", 48, 4, 30), 1},
        // Blind end: Int((N + 1) / 2) - 1 before the rule; wide by W - Ccd.
        {savedcabinets::OverheadCabinet("BE", 48.5f, 1, 30, 12), 1},
        {savedcabinets::OverheadCabinet("BE", 48, 1, 30, 12), 0},
        {savedcabinets::OverheadCabinet("BE", 36, 3, 30, 12), 1},
    };
    for (const Case& c : cases) {
        const CabinetParts p = Parts(c.record);
        EXPECT_EQ(p.box.BoxPartitionQty, c.partitions)
            << c.record.CabinetOrientation.Raw() << c.record.CabinetType.Trimmed() << " W " << c.record.CabinetLength << " N "
            << c.record.OpeningCount;
    }
}

TEST(CabinetParts, ZeroLeavesPartsOut)
{
    const CabinetFileRecord standard = WithAllTerms(savedcabinets::BaseCabinet("S", 36, 2));

    CabinetFileRecord noOverlay = standard;
    noOverlay.DoorOverlaySides = 0;
    EXPECT_EQ(Parts(noOverlay).doorsAndFronts.DoorCountA, 0);
    EXPECT_EQ(Parts(noOverlay).doorsAndFronts.FrontCountA, 2);

    CabinetFileRecord noBack = standard;
    noBack.BackThickness = 0;
    EXPECT_EQ(Parts(noBack).box.BoxBackQty, 0);

    CabinetFileRecord noDrawerMaterial = standard;
    noDrawerMaterial.DrawerMaterialThickness = 0;
    EXPECT_EQ(Parts(noDrawerMaterial).drawerBoxes, DrawerBoxPartRow{});
    EXPECT_EQ(Parts(noDrawerMaterial).doorsAndFronts.FrontCountA, 2);

    CabinetFileRecord noBox = standard;
    noBox.BoxMaterialThickness = 0;
    EXPECT_FALSE(Parts(noBox).box.HasBox);

    // Without drawers: no rails, fronts, drawer boxes or short partitions;
    // the door reaches up to the apron, 29 - 3 + .75; the top supports keep
    // their length.
    CabinetFileRecord noDrawers = standard;
    noDrawers.DrawerOpeningHeight = 0;
    const CabinetParts p = Parts(noDrawers);
    EXPECT_EQ(p.frame.FrameRailQty, 0);
    EXPECT_EQ(p.doorsAndFronts.FrontCountA, 0);
    EXPECT_EQ(p.doorsAndFronts.DoorHeightA, 26.75f);
    EXPECT_EQ(p.drawerBoxes, DrawerBoxPartRow{});
    EXPECT_EQ(p.box.BoxShortPartitionQty, 0);
    EXPECT_EQ(p.box.BoxShortPartitionHeight, 0);
    EXPECT_EQ(p.box.BoxShortPartitionLength, 0);
    EXPECT_EQ(p.box.BoxTopSupportLength, 22.25f);
    EXPECT_EQ(p.box.BoxTopSupportQty, 2);

    // A negative number of openings gives no parts to count.
    CabinetFileRecord negative = standard;
    negative.OpeningCount = -2;
    const CabinetParts n = Parts(negative);
    EXPECT_EQ(n.frame.FrameCenterStileQty, 0);
    EXPECT_EQ(n.frame.FrameRailQty, 0);
    EXPECT_EQ(n.box.BoxShortPartitionQty, 0);
    EXPECT_EQ(n.doorsAndFronts.DoorCountA, 0);
    EXPECT_EQ(n.drawerBoxes.DrawerBoxCountA, 0);
    EXPECT_EQ(n.drawerBoxes.DrawerBoxHeightA, 0);
}

TEST(CabinetParts, ZeroRuleAsEachCabinetKindListsIt)
{
    // Only the standard base cabinet's list leaves its box out, and with it
    // its drawer boxes, and only for a box thickness of exactly 0; an
    // overhead cabinet's for 0 or less. The outside corner and the stacked
    // drawer list their box and drawer boxes whatever the thickness, and a
    // stacked drawer its drawer boxes whatever the drawer material. Base
    // doors go with an overlay that is not 0, overhead doors with one above 0.
    struct Case {
        const char* name;
        CabinetFileRecord record;
        bool hasBox;
        float doors;
        float drawerBoxes;
    };
    const auto with = [](CabinetFileRecord r, float CabinetFileRecord::*member, float value) {
        r.*member = value;
        return r;
    };
    using savedcabinets::BaseCabinet;
    using savedcabinets::OverheadCabinet;
    const CabinetFileRecord base = BaseCabinet("S", 36, 2);
    const CabinetFileRecord corner = savedcabinets::OutsideCornerCabinet(24, 36, "L");
    const CabinetFileRecord stack = savedcabinets::StackedDrawerCabinet(18, 3, 6.5f, 0);
    const CabinetFileRecord wall = OverheadCabinet("S", 30, 2, 30);
    const Case cases[] = {
        {"base, box 0", with(base, &CabinetFileRecord::BoxMaterialThickness, 0), false, 2, 0},
        {"base, box below 0", with(base, &CabinetFileRecord::BoxMaterialThickness, -0.75f), true, 2, 2},
        {"base, overlay below 0", with(base, &CabinetFileRecord::DoorOverlaySides, -0.5f), true, 2, 2},
        {"base, overlay 0", with(base, &CabinetFileRecord::DoorOverlaySides, 0), true, 0, 2},
        {"outside corner, box 0", with(corner, &CabinetFileRecord::BoxMaterialThickness, 0), true, 1, 1},
        {"stacked drawer, box 0", with(stack, &CabinetFileRecord::BoxMaterialThickness, 0), true, 0, 4},
        {"overhead, box 0", with(wall, &CabinetFileRecord::OverheadBoxMaterialThickness, 0), false, 2, 0},
        {"overhead, box below 0", with(wall, &CabinetFileRecord::OverheadBoxMaterialThickness, -0.75f), false, 2, 0},
        {"overhead, overlay below 0", with(wall, &CabinetFileRecord::OverheadDoorOverlaySides, -0.5f), true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CabinetParts p = Parts(c.record);
        EXPECT_EQ(p.box.HasBox, c.hasBox);
        EXPECT_EQ(p.doorsAndFronts.DoorCountA, c.doors);
        const DrawerBoxPartRow& d = p.drawerBoxes;
        EXPECT_EQ(d.DrawerBoxCountA + d.DrawerBoxCountB + d.DrawerBoxCountC, c.drawerBoxes);
    }

    // Drawer material 0: a stacked drawer keeps its drawer boxes, 18 - 3 - 1
    // = 14 wide, end 15 - 1 = 14; a standard cabinet has none.
    const CabinetParts stacked = Parts(with(stack, &CabinetFileRecord::DrawerMaterialThickness, 0));
    EXPECT_EQ(stacked.drawerBoxes,
              (DrawerBoxPartRow{.DrawerBoxCountA = 1, .DrawerBoxCountB = 3, .DrawerBoxSideLength = 21,
                                .DrawerBoxWidth = 14, .DrawerBoxEndLength = 14, .DrawerBoxHeightA = 5.5f,
                                .DrawerBoxHeightB = 4, .DrawerBoxBottomWidth = 14.4375f,
                                .DrawerBoxBottomLength = 21.4375f}));
    EXPECT_EQ(Parts(with(base, &CabinetFileRecord::DrawerMaterialThickness, 0)).drawerBoxes, DrawerBoxPartRow{});
}

TEST(CabinetParts, EndWidthDropsTheBackOnlyWhenItOverlapsByTheBox)
{
    CabinetFileRecord r = savedcabinets::BaseCabinet("S", 36, 2);
    r.BackOverlayEnds = 0.75f;
    EXPECT_EQ(Parts(r).box.BoxEndWidth, 23);
    r.BackOverlayEnds = std::nextafter(0.75f, 1.0f);
    EXPECT_EQ(Parts(r).box.BoxEndWidth, 23.25f);
}

TEST(CabinetParts, SizesNoListCanShowGiveNoParts)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinite = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        CabinetFileRecord record;
        float CabinetFileRecord::*member;
        float value;
        bool listed;
    };
    using savedcabinets::BaseCabinet;
    const CabinetFileRecord base = WithAllTerms(BaseCabinet("S", 36, 2));
    const CabinetFileRecord stack = savedcabinets::StackedDrawerCabinet(18, 3, 6.5f, 0);
    const CabinetFileRecord wall = savedcabinets::OverheadCabinet("S", 30, 2, 30);
    const Case cases[] = {
        {"length not a number", base, &CabinetFileRecord::CabinetLength, nan, false},
        {"length 1e38", base, &CabinetFileRecord::CabinetLength, 1e38f, false},
        {"depth infinite", base, &CabinetFileRecord::CabinetDepth, -infinite, false},
        // Read even where no size shows it: a bottom drawer height that is not
        // above 0 is no bottom drawer, a drawer material no drawer box.
        {"bottom drawer not a number", stack, &CabinetFileRecord::BottomDrawerHeight, nan, false},
        {"drawer material not a number", base, &CabinetFileRecord::DrawerMaterialThickness, nan, false},
        // Each value can be listed, but not the apron between the two stiles.
        {"apron longer than any list", Changed(base, &CabinetFileRecord::CabinetLength, 9e17f),
         &CabinetFileRecord::StileWidth, -9e17f, false},
        {"overhead height not a number", wall, &CabinetFileRecord::OverheadCabinetHeight, nan, false},
        // Large, negative and the members of the other kind stay as they are.
        {"length 9e17", base, &CabinetFileRecord::CabinetLength, 9e17f, true},
        {"negative length", base, &CabinetFileRecord::CabinetLength, -30, true},
        {"base with a broken overhead member", base, &CabinetFileRecord::OverheadCabinetHeight, nan, true},
        {"overhead with a broken base member", wall, &CabinetFileRecord::DrawerBoxDepth, nan, true},
    };
    for (const Case& c : cases) {
        CabinetFileRecord r = c.record;
        r.*c.member = c.value;
        EXPECT_EQ(WhyNoParts(r), c.listed ? "" : kNotListable) << c.name;
    }
}

TEST(CabinetParts, CountsThatWouldDivideByZeroHaveNoSizes)
{
    // vlwin325 saves no count of 0; a file changed by hand may hold one.
    const auto none = [](CabinetFileRecord r) {
        r.OpeningCount = 0;
        if (r.CabinetType.Trimmed() == "SD")
            r.RemainingDrawerCount = 0;
        return r;
    };
    const std::string noOpenings = "ITS NUMBER OF OPENINGS IS 0.";
    EXPECT_EQ(WhyNoParts(none(savedcabinets::BaseCabinet("S", 36, 2))), noOpenings);
    EXPECT_EQ(WhyNoParts(none(savedcabinets::BaseCabinet("BE", 42, 2, 24))), noOpenings);
    EXPECT_EQ(WhyNoParts(none(savedcabinets::OverheadCabinet("C", 30, 2, 30))), noOpenings);
    EXPECT_EQ(WhyNoParts(none(savedcabinets::StackedDrawerCabinet(18, 3, 6.5f, 0))),
              "ITS NUMBER OF REMAINING DRAWERS IS 0 AND IT HAS NO BOTTOM DRAWER.");
    // Neither divides: the outside corner's count is a depth, and a bottom
    // drawer leaves no remaining drawers to share the stack.
    EXPECT_EQ(WhyNoParts(savedcabinets::OutsideCornerCabinet(24, 0, "L")), "");
    EXPECT_EQ(WhyNoParts(none(savedcabinets::StackedDrawerCabinet(18, 1, 0, 10))), "");
}

}  // namespace
