// The part-group rule and the part sizes of every kind of entry, against
// values worked by hand.

#include <gtest/gtest.h>

#include "paneldoors/core/job.h"
#include "paneldoors/core/partsizes.h"
#include "paneldoors/tests/vevoratesting.h"

using namespace vevora;
using namespace vevoratest;

namespace {

// {StileQty, StileLength, CenterStileQty, CenterStileLength, TopRailQty,
//  BottomRailQty, RailLength, CenterRailQty, CenterRailLength, PanelQty,
//  PanelWidth, PanelHeight}
using G = PartGroup;
const G kNone{};

struct Mode {
    const char* letter;  // the construction of doors and fronts alike
    bool automatic;
};
const Mode kManualR{"R", false}, kManualS{"S", false}, kAutoR{"R", true}, kAutoS{"S", true};
const Mode kModes[] = {kManualR, kManualS, kAutoR, kAutoS};

std::string Describe(const Mode& m) { return std::string(m.letter) + (m.automatic ? " automatic" : " manual"); }

JobEntry Sized(const JobEntry& entry, const Mode& m) {
    const ProcessedJob job = SizeJob({entry}, WorkedStandards(m.letter, m.letter), {true, true, m.automatic});
    return job.entries.at(0);
}

}  // namespace

TEST(PartGroupRule, WorkedExamples) {
    // Doors: stile 2 1/4, rails 2 1/4 and 2 1/2, centre stile 2, centre rail
    // 2 1/2, limits 24 by 30. Fronts: stile and rails 2 1/4, centre members
    // 2 1/2, limits 12 by 10. Cutter depth 3/8, clearance 1/8.
    const PanelDoorStandards st = WorkedStandards();
    struct Case {
        bool front;
        float n, w, h;
        Mode mode;
        G expected;
    };
    const Case cases[] = {
        // Inner width 15 - 2 (2 1/4 - 3/8) = 11 1/4; inner height 30 - 4 3/4 + 3/4 = 26.
        {false, 2, 15, 30, kManualR, {4, 30, 0, 0, 2, 2, 11.25f, 0, 0, 2, 11.125f, 25.875f}},
        {false, 2, 15, 30, kManualS, {4, 26, 0, 0, 2, 2, 15, 0, 0, 2, 11.125f, 25.875f}},
        // c = 1, r = 2; sections (30 - 4.5 - 2) / 2 = 11 3/4 and (69.75 - 9.75) / 3 = 20.
        {false, 1, 30, 69.75f, kAutoR, {2, 69.75f, 1, 65.75f, 1, 1, 26.25f, 4, 12.5f, 6, 12.375f, 20.625f}},
        {false, 1, 30, 69.75f, kAutoS, {2, 65.75f, 3, 20.75f, 1, 1, 30, 2, 26.25f, 6, 12.375f, 20.625f}},
        {false, 2, 30, 69.75f, kAutoR, {4, 69.75f, 2, 65.75f, 2, 2, 26.25f, 8, 12.5f, 12, 12.375f, 20.625f}},
        // Exactly twice the width limit: c = 1; exactly the height limit: no centre rail.
        {false, 1, 48, 30, kAutoR, {2, 30, 1, 26, 1, 1, 44.25f, 0, 0, 2, 21.375f, 25.875f}},
        // Exactly the width limit: no centre stile; twice the height: r = 1.
        {false, 1, 24, 60, kAutoR, {2, 60, 0, 0, 1, 1, 20.25f, 1, 20.25f, 2, 20.125f, 27}},
        // Just over both limits: c = r = 1; sections 9 and 11 5/8.
        {false, 1, 24.5f, 30.5f, kAutoR, {2, 30.5f, 1, 26.5f, 1, 1, 20.75f, 2, 9.75f, 4, 9.625f, 12.25f}},
        // c = 2, r = 2; sections 14 and 20.
        {false, 1, 50.5f, 69.75f, kAutoS, {2, 65.75f, 6, 20.75f, 1, 1, 50.5f, 2, 46.75f, 9, 14.625f, 20.625f}},
        // No doors: quantities 0, lengths as for a door.
        {false, 0, 15, 30, kManualR, {0, 30, 0, 0, 0, 0, 11.25f, 0, 0, 0, 11.125f, 25.875f}},
        // A negative count with a centre stile: negative quantities, no panels.
        {false, -1, 30, 30, kAutoR, {-2, 30, -1, 26, -1, -1, 26.25f, 0, 0, 0, 0, 0}},
        {true, 2, 15, 6, kManualR, {4, 6, 0, 0, 2, 2, 11.25f, 0, 0, 2, 11.125f, 2.125f}},
        {true, 2, 15, 6, kManualS, {4, 2.25f, 0, 0, 2, 2, 15, 0, 0, 2, 11.125f, 2.125f}},
        // c = 2, r = 1; sections (30.5 - 4.5 - 5) / 3 = 7 and (16 - 4.5 - 2.5) / 2 = 4 1/2.
        {true, 3, 30.5f, 16, kAutoR, {6, 16, 6, 12.25f, 3, 3, 26.75f, 9, 7.75f, 18, 7.625f, 5.125f}},
        {true, 3, 30.5f, 16, kAutoS, {6, 12.25f, 12, 5.25f, 3, 3, 30.5f, 3, 26.75f, 18, 7.625f, 5.125f}},
        // The width limit: 12 gives no centre stile, 24 one (section 8 1/2),
        // 24 1/2 two (section (24.5 - 4.5 - 5) / 3 = 5).
        {true, 1, 12, 6, kAutoR, {2, 6, 0, 0, 1, 1, 8.25f, 0, 0, 1, 8.125f, 2.125f}},
        {true, 1, 24, 6, kAutoR, {2, 6, 1, 2.25f, 1, 1, 20.25f, 0, 0, 2, 9.125f, 2.125f}},
        {true, 1, 24.5f, 6, kAutoR, {2, 6, 2, 2.25f, 1, 1, 20.75f, 0, 0, 3, 5.625f, 2.125f}},
    };
    for (const Case& c : cases) {
        MemberStandards members = c.front ? FrontStandards(st) : DoorStandards(st);
        members.construction = ConstructionFromLetter(orbeny::FixedText<1>() = c.mode.letter);
        EXPECT_EQ(SizePartGroup(c.n, c.w, c.h, members, c.mode.automatic), c.expected)
            << (c.front ? "fronts " : "doors ") << c.n << " of " << c.w << " x " << c.h << ", " << Describe(c.mode);
    }
}

TEST(PartGroupRule, AutomaticValuesAreWorkedIn32BitSteps) {
    // Stile and centre members 2.1 (2.0999999 as a float), rails 2 1/4 and
    // 2 1/2, limits 24 by 30, cutter depth 3/8, clearance 1/8. A door 25 by
    // 60.3 (60.299999): c = 1, r = ceil(2.01) - 1 = 2.
    // Section width in 32-bit steps: 25 - 4.1999998 = 20.8 rounds to
    // 20.799999; less 2.0999999 is 18.699999; halved 9.3499994. Worked in
    // double and rounded once it would be 9.3500004, one bit higher.
    // Section height: 60.299999 - 2.25 - 2.5 - 4.1999998 = 51.349998; / 3 =
    // 17.116667.
    MemberStandards m{2.1f, 2.25f, 2.5f, 2.1f, 2.1f, 24, 30, Construction::RailsBetweenStiles, 0.375f, 0.125f};
    const float sectionWidthPlus2Cd = 10.09999942779541f;  // 9.3499994 + 3/4
    const float panelWidth = 9.97499942779541f;            // then less 1/8
    // Centre rails "R" and panels; stiles, rails and the "R" centre stile
    // are worked in double: 60.299999 - 4 3/4 + 3/4 = 56.299999; 25 - 2 (2.1 -
    // 3/8) = 21.550000191, which rounds to 21.549999.
    EXPECT_EQ(SizePartGroup(1, 25, 60.3f, m, true),
              (G{2, 60.3f, 1, 56.3f, 1, 1, 21.55f, 4, sectionWidthPlus2Cd, 6, panelWidth, 17.741666793823242f}));
    m.construction = Construction::StilesBetweenRails;
    EXPECT_EQ(SizePartGroup(1, 25, 60.3f, m, true),
              (G{2, 56.3f, 3, 17.866666793823242f, 1, 1, 25, 2, 21.55f, 6, panelWidth, 17.741666793823242f}));

    // The quotient is rounded to a 32-bit float before it is rounded up: 36.9
    // over 12.3 is 3.0000000775 in double but exactly 3 as a float, so c = 2
    // (sections (36.900002 - 4.5 - 4) / 3 = 9.4666672).
    MemberStandards d = DoorStandards(WorkedStandards());
    d.maxWidth = 12.3f;
    EXPECT_EQ(SizePartGroup(1, 36.9f, 30, d, true),
              (G{2, 30, 2, 26, 1, 1, 33.15f, 0, 0, 3, 10.091667175292969f, 25.875f}));
}

TEST(PartGroupRule, ConstructionLetters) {
    // Only "S" puts the stiles between the rails; a letter never chosen (a zero
    // byte) or any other letter is read as "R".
    orbeny::FixedText<1> letter;
    EXPECT_EQ(ConstructionFromLetter(letter), Construction::RailsBetweenStiles);
    for (const char* l : {"R", "r", "s", "X", " "})
        EXPECT_EQ(ConstructionFromLetter(letter = l), Construction::RailsBetweenStiles) << l;
    EXPECT_EQ(ConstructionFromLetter(letter = "S"), Construction::StilesBetweenRails);

    // The editor shows only the two letters as a choice and stores them back.
    EXPECT_EQ(ParseConstruction(letter = "R"), Construction::RailsBetweenStiles);
    EXPECT_EQ(ParseConstruction(letter = "S"), Construction::StilesBetweenRails);
    for (const char* l : {"r", "s", "X", " "})
        EXPECT_EQ(ParseConstruction(letter = l), std::nullopt) << l;
    letter.SetRaw({});
    EXPECT_EQ(ParseConstruction(letter), std::nullopt);
    EXPECT_EQ(ConstructionLetter(Construction::RailsBetweenStiles), "R");
    EXPECT_EQ(ConstructionLetter(Construction::StilesBetweenRails), "S");
}

// One cabinet of each kind, both constructions and both centring modes.
// Door standards and front standards as in the examples above.
TEST(EntryParts, OrdinaryCabinetsOverheadAndAdditionalDoors) {
    // Two doors 15 by 60 (automatic: one centre rail, sections 10 1/2 and
    // 26 3/8) and two drawer fronts 6 by 15 (automatic: one centre stile,
    // section width 4, section height 1 1/2).
    const G doors[] = {
        {4, 60, 0, 0, 2, 2, 11.25f, 0, 0, 2, 11.125f, 55.875f},
        {4, 56, 0, 0, 2, 2, 15, 0, 0, 2, 11.125f, 55.875f},
        {4, 60, 0, 0, 2, 2, 11.25f, 2, 11.25f, 4, 11.125f, 27},
        {4, 56, 0, 0, 2, 2, 15, 2, 11.25f, 4, 11.125f, 27},
    };
    const G fronts[] = {
        {4, 6, 0, 0, 2, 2, 11.25f, 0, 0, 2, 11.125f, 2.125f},
        {4, 2.25f, 0, 0, 2, 2, 15, 0, 0, 2, 11.125f, 2.125f},
        {4, 6, 2, 2.25f, 2, 2, 11.25f, 0, 0, 4, 4.625f, 2.125f},
        {4, 2.25f, 2, 2.25f, 2, 2, 15, 0, 0, 4, 4.625f, 2.125f},
    };
    struct Case {
        const char* what;
        JobEntry entry;
        bool hasFronts;
    };
    const Case cases[] = {
        {"S", EntryFromCabinet(BaseCabinet("B", "S", 2, 15, 60, 5, 6)), true},
        {"SC", EntryFromCabinet(BaseCabinet("B", "SC", 2, 15, 60, 5, 6)), true},
        {"SS", EntryFromCabinet(BaseCabinet("B", "SS", 2, 15, 60, 5, 6)), true},
        {"C", EntryFromCabinet(BaseCabinet("B", "C", 2, 15, 60, 5, 6)), true},
        {"BE", EntryFromCabinet(BaseCabinet("B", "BE", 2, 15, 60, 5, 6)), true},
        {"CBE", EntryFromCabinet(BaseCabinet("B", "CBE", 2, 15, 60, 5, 6)), true},
        {"overhead", EntryFromCabinet(Overhead("W", "S", 2, 15, 60)), false},
        {"additional", EntryFromAdditionalDoor(AdditionalDoor("K", 2, 15, 60, 2, 6, 15)), true},
    };
    for (const Case& c : cases) {
        for (int m = 0; m < 4; ++m) {
            const JobEntry e = Sized(c.entry, kModes[m]);
            EXPECT_EQ(e.doorParts[0], doors[m]) << c.what << ", " << Describe(kModes[m]);
            EXPECT_EQ(e.frontParts[0], c.hasFronts ? fronts[m] : kNone) << c.what << ", " << Describe(kModes[m]);
            EXPECT_EQ(e.doorParts[1], kNone);
            EXPECT_EQ(e.frontParts[1], kNone);
            EXPECT_EQ(e.frontParts[2], kNone);
        }
    }
}

TEST(EntryParts, OutsideCorner) {
    // Doors 15 and 30 1/2 wide, 30 high (automatic: the wide one gets a centre
    // stile, section 12); fronts 6 high (automatic: one centre stile on the
    // narrow front, section 4; two on the wide one, section 7).
    const JobEntry entry = EntryFromCabinet(OutsideCorner("OC", 15, 30.5f, 30, 5, 6));
    const G leftDoor[] = {
        {2, 30, 0, 0, 1, 1, 11.25f, 0, 0, 1, 11.125f, 25.875f},
        {2, 26, 0, 0, 1, 1, 15, 0, 0, 1, 11.125f, 25.875f},
        {2, 30, 0, 0, 1, 1, 11.25f, 0, 0, 1, 11.125f, 25.875f},
        {2, 26, 0, 0, 1, 1, 15, 0, 0, 1, 11.125f, 25.875f},
    };
    const G rightDoor[] = {
        {2, 30, 0, 0, 1, 1, 26.75f, 0, 0, 1, 26.625f, 25.875f},
        {2, 26, 0, 0, 1, 1, 30.5f, 0, 0, 1, 26.625f, 25.875f},
        {2, 30, 1, 26, 1, 1, 26.75f, 0, 0, 2, 12.625f, 25.875f},
        {2, 26, 1, 26, 1, 1, 30.5f, 0, 0, 2, 12.625f, 25.875f},
    };
    const G leftFront[] = {
        {2, 6, 0, 0, 1, 1, 11.25f, 0, 0, 1, 11.125f, 2.125f},
        {2, 2.25f, 0, 0, 1, 1, 15, 0, 0, 1, 11.125f, 2.125f},
        {2, 6, 1, 2.25f, 1, 1, 11.25f, 0, 0, 2, 4.625f, 2.125f},
        {2, 2.25f, 1, 2.25f, 1, 1, 15, 0, 0, 2, 4.625f, 2.125f},
    };
    const G rightFront[] = {
        {2, 6, 0, 0, 1, 1, 26.75f, 0, 0, 1, 26.625f, 2.125f},
        {2, 2.25f, 0, 0, 1, 1, 30.5f, 0, 0, 1, 26.625f, 2.125f},
        {2, 6, 2, 2.25f, 1, 1, 26.75f, 0, 0, 3, 7.625f, 2.125f},
        {2, 2.25f, 2, 2.25f, 1, 1, 30.5f, 0, 0, 3, 7.625f, 2.125f},
    };
    for (int m = 0; m < 4; ++m) {
        const JobEntry e = Sized(entry, kModes[m]);
        EXPECT_EQ(e.doorParts[0], leftDoor[m]) << Describe(kModes[m]);
        EXPECT_EQ(e.doorParts[1], rightDoor[m]) << Describe(kModes[m]);
        EXPECT_EQ(e.frontParts[0], leftFront[m]) << Describe(kModes[m]);
        EXPECT_EQ(e.frontParts[1], rightFront[m]) << Describe(kModes[m]);
        EXPECT_EQ(e.frontParts[2], kNone);
    }
}

TEST(EntryParts, StackedDrawer) {
    // Fronts 30 1/2 wide: a top drawer front 6 high, 3 remaining fronts 16
    // high, a bottom front 11 high; no doors.
    const JobEntry entry = EntryFromCabinet(StackedDrawer("SD", 30.5f, 5, 6, 4, 16, 10, 11));
    const G top[] = {
        {2, 6, 0, 0, 1, 1, 26.75f, 0, 0, 1, 26.625f, 2.125f},
        {2, 2.25f, 0, 0, 1, 1, 30.5f, 0, 0, 1, 26.625f, 2.125f},
        {2, 6, 2, 2.25f, 1, 1, 26.75f, 0, 0, 3, 7.625f, 2.125f},
        {2, 2.25f, 2, 2.25f, 1, 1, 30.5f, 0, 0, 3, 7.625f, 2.125f},
    };
    const G remaining[] = {
        {6, 16, 0, 0, 3, 3, 26.75f, 0, 0, 3, 26.625f, 12.125f},
        {6, 12.25f, 0, 0, 3, 3, 30.5f, 0, 0, 3, 26.625f, 12.125f},
        {6, 16, 6, 12.25f, 3, 3, 26.75f, 9, 7.75f, 18, 7.625f, 5.125f},
        {6, 12.25f, 12, 5.25f, 3, 3, 30.5f, 3, 26.75f, 18, 7.625f, 5.125f},
    };
    // Automatic: c = 2, r = 1, sections 7 and (11 - 4.5 - 2.5) / 2 = 2.
    const G bottom[] = {
        {2, 11, 0, 0, 1, 1, 26.75f, 0, 0, 1, 26.625f, 7.125f},
        {2, 7.25f, 0, 0, 1, 1, 30.5f, 0, 0, 1, 26.625f, 7.125f},
        {2, 11, 2, 7.25f, 1, 1, 26.75f, 3, 7.75f, 6, 7.625f, 2.625f},
        {2, 7.25f, 4, 2.75f, 1, 1, 30.5f, 1, 26.75f, 6, 7.625f, 2.625f},
    };
    for (int m = 0; m < 4; ++m) {
        const JobEntry e = Sized(entry, kModes[m]);
        EXPECT_EQ(e.doorParts[0], kNone) << Describe(kModes[m]);
        EXPECT_EQ(e.doorParts[1], kNone);
        EXPECT_EQ(e.frontParts[0], top[m]) << Describe(kModes[m]);
        EXPECT_EQ(e.frontParts[1], remaining[m]) << Describe(kModes[m]);
        EXPECT_EQ(e.frontParts[2], bottom[m]) << Describe(kModes[m]);
    }
    // Without a top drawer its group is zero whatever the front height says.
    const JobEntry noTop = Sized(EntryFromCabinet(StackedDrawer("SD", 30.5f, 0, 6, 4, 16, 10, 11)), kManualR);
    EXPECT_EQ(noTop.frontParts[0], kNone);
    EXPECT_EQ(noTop.frontParts[1], remaining[0]);
}

TEST(EntryParts, GatesAndSlabKinds) {
    const PanelDoorStandards st = WorkedStandards();
    struct Case {
        const char* what;
        JobEntry entry;
        JobOptions options;
        bool doors, fronts;
    };
    const Case cases[] = {
        // Slab chosen: nothing is sized.
        {"slab doors", EntryFromCabinet(BaseCabinet("B", "S", 2, 15, 30, 5, 6)), {false, true, false}, false, true},
        {"slab fronts", EntryFromCabinet(BaseCabinet("B", "S", 2, 15, 30, 5, 6)), {true, false, false}, true, false},
        // A cabinet without drawers (front height 0) gets no front parts.
        {"no front height", EntryFromCabinet(BaseCabinet("B", "S", 2, 15, 30, 5, 0)), {true, true, false}, true, false},
        // A cabinet with a door count of 0 still gets a (zero-quantity) door group.
        {"no openings", EntryFromCabinet(BaseCabinet("B", "S", 0, 15, 30, 5, 6)), {true, true, false}, true, false},
        // An additional door without doors, or without fronts, gets none.
        {"no additional doors", EntryFromAdditionalDoor(AdditionalDoor("K", 0, 15, 30, 2, 6, 15)), {true, true, false}, false, true},
        {"no additional fronts", EntryFromAdditionalDoor(AdditionalDoor("K", 2, 15, 30, 0, 6, 15)), {true, true, false}, true, false},
    };
    for (const Case& c : cases) {
        const JobEntry e = SizeJob({c.entry}, st, c.options).entries.at(0);
        EXPECT_EQ(e.doorParts[0] != kNone, c.doors) << c.what;
        EXPECT_EQ(e.frontParts[0] != kNone, c.fronts) << c.what;
    }
    const JobEntry noOpenings =
        SizeJob({EntryFromCabinet(BaseCabinet("B", "S", 0, 15, 30, 5, 6))}, st, {true, false, false}).entries[0];
    EXPECT_EQ(noOpenings.doorParts[0], (G{0, 30, 0, 0, 0, 0, 11.25f, 0, 0, 0, 11.125f, 25.875f}));
}

TEST(EntryParts, KindsAndCentringFollowTheOptionsAndStandards) {
    struct Case {
        const char* what;
        JobOptions options;
        void (*change)(PanelDoorStandards&);
        PartKind doors, fronts;
        bool autoDoors, autoFronts;
    };
    const Case cases[] = {
        {"all set", {true, true, true}, [](PanelDoorStandards&) {}, PartKind::Panel, PartKind::Panel, true, true},
        {"slab chosen", {false, false, true}, [](PanelDoorStandards&) {}, PartKind::Slab, PartKind::Slab, true, true},
        {"no centring", {true, true, false}, [](PanelDoorStandards&) {}, PartKind::Panel, PartKind::Panel, false, false},
        {"door bottom rail 0", {true, true, true}, [](PanelDoorStandards& s) { s.DoorBottomRailWidth = 0; },
         PartKind::Slab, PartKind::Panel, true, true},
        {"negative front stile", {true, true, true}, [](PanelDoorStandards& s) { s.FrontStileWidth = -1; },
         PartKind::Panel, PartKind::Slab, true, true},
        {"door height limit 0", {true, true, true}, [](PanelDoorStandards& s) { s.DoorMaxHeight = 0; },
         PartKind::Panel, PartKind::Panel, false, true},
        {"front centre rail 0", {true, true, true}, [](PanelDoorStandards& s) { s.FrontCenterRailWidth = 0; },
         PartKind::Panel, PartKind::Panel, true, false},
        {"never saved", {true, true, true}, [](PanelDoorStandards& s) { s = {}; }, PartKind::Slab, PartKind::Slab,
         false, false},
    };
    for (const Case& c : cases) {
        PanelDoorStandards st = WorkedStandards();
        c.change(st);
        const ProcessedJob job = SizeJob({}, st, c.options);
        EXPECT_EQ(job.doorKind, c.doors) << c.what;
        EXPECT_EQ(job.frontKind, c.fronts) << c.what;
        EXPECT_EQ(job.autoCenterDoors, c.autoDoors) << c.what;
        EXPECT_EQ(job.autoCenterFronts, c.autoFronts) << c.what;
    }
}
