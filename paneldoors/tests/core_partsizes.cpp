// The part-group rule and the part sizes of every kind of entry, against
// values worked by hand.

#include <gtest/gtest.h>

#include "main/testsupport/savedcabinets.h"
#include "paneldoors/core/job.h"
#include "paneldoors/core/partsizes.h"
#include "paneldoors/tests/vevoratesting.h"

using namespace vevora;
using namespace vevoratest;
using savedcabinets::BaseCabinet;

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

// One cabinet of each kind as vlwin325 saves it over the shop's standards,
// both constructions and both centring modes. Door standards and front
// standards as in the examples above. A base cabinet's doors are 34.5 - (4 +
// 1.5) - (1.5 + 1.5 + 5.5 + 1.5) + .75 = 19.75 high, its fronts 5.5 + .75 =
// 6.25; doors and fronts are their opening and 2 x 1/2 wide.
TEST(EntryParts, OrdinaryCabinetsOverheadAndAdditionalDoors) {
    // Each cabinet's length gives it two doors 26 by 19 3/4 (automatic: one
    // centre stile each, section (26 - 4 1/2 - 2) / 2 = 9 3/4) and two drawer
    // fronts 6 1/4 by 26 (automatic: two centre stiles each, section
    // (26 - 4 1/2 - 5) / 3 = 5 1/2).
    const G doors[] = {
        {4, 19.75f, 0, 0, 2, 2, 22.25f, 0, 0, 2, 22.125f, 15.625f},
        {4, 15.75f, 0, 0, 2, 2, 26, 0, 0, 2, 22.125f, 15.625f},
        {4, 19.75f, 2, 15.75f, 2, 2, 22.25f, 0, 0, 4, 10.375f, 15.625f},
        {4, 15.75f, 2, 15.75f, 2, 2, 26, 0, 0, 4, 10.375f, 15.625f},
    };
    const G fronts[] = {
        {4, 6.25f, 0, 0, 2, 2, 22.25f, 0, 0, 2, 22.125f, 2.375f},
        {4, 2.5f, 0, 0, 2, 2, 26, 0, 0, 2, 22.125f, 2.375f},
        {4, 6.25f, 4, 2.5f, 2, 2, 22.25f, 0, 0, 6, 6.125f, 2.375f},
        {4, 2.5f, 4, 2.5f, 2, 2, 26, 0, 0, 6, 6.125f, 2.375f},
    };
    struct Case {
        const char* what;
        JobEntry entry;
        bool hasFronts;
    };
    const Case cases[] = {
        // Openings (54.5 - 3 - 1.5) / 2 = 25.
        {"S", EntryFromCabinet(BaseCabinet("S", 54.5f, 2)), true},
        {"SC", EntryFromCabinet(BaseCabinet("SC", 54.5f, 2)), true},
        {"SS", EntryFromCabinet(BaseCabinet("SS", 54.5f, 2)), true},
        // ((56 - 1.5) - 3 - 1.5) / 2 = 25, the corner stile 3.
        {"C", EntryFromCabinet(BaseCabinet("C", 56, 2)), true},
        // (80 - (1.5 + 1.5 + 24 + 3)) / 2 = 25, a corner depth of 24.
        {"BE", EntryFromCabinet(BaseCabinet("BE", 80.5f, 2, 24)), true},
        // (81.5 - (1.5 + 24 + 6)) / 2 = 25.
        {"CBE", EntryFromCabinet(BaseCabinet("CBE", 82, 2, 24)), true},
        // (54.5 - (1.5 + 3)) / 2 = 25; 22.5 high less the rails 2 and 1 1/2
        // and plus the overlays 3/8 and 3/8.
        {"overhead", EntryFromCabinet(savedcabinets::OverheadCabinet("S", 54.5f, 2, 22.5f)), false},
        {"additional", EntryFromAdditionalDoor(AdditionalDoor("K", 2, 26, 19.75f, 2, 6.25f, 26)), true},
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
    // Left side 32 1/2 deep, right side 17: doors 17 - 3 + 1 = 15 and
    // 32.5 - 3 + 1 = 30 1/2 wide, 19 3/4 high (automatic: the wide one gets a
    // centre stile, section 12); fronts 6 1/4 high (automatic: one centre
    // stile on the narrow front, section 4; two on the wide one, section 7).
    const JobEntry entry = EntryFromCabinet(savedcabinets::OutsideCornerCabinet(32.5f, 17, "L"));
    const G leftDoor[] = {
        {2, 19.75f, 0, 0, 1, 1, 11.25f, 0, 0, 1, 11.125f, 15.625f},
        {2, 15.75f, 0, 0, 1, 1, 15, 0, 0, 1, 11.125f, 15.625f},
        {2, 19.75f, 0, 0, 1, 1, 11.25f, 0, 0, 1, 11.125f, 15.625f},
        {2, 15.75f, 0, 0, 1, 1, 15, 0, 0, 1, 11.125f, 15.625f},
    };
    const G rightDoor[] = {
        {2, 19.75f, 0, 0, 1, 1, 26.75f, 0, 0, 1, 26.625f, 15.625f},
        {2, 15.75f, 0, 0, 1, 1, 30.5f, 0, 0, 1, 26.625f, 15.625f},
        {2, 19.75f, 1, 15.75f, 1, 1, 26.75f, 0, 0, 2, 12.625f, 15.625f},
        {2, 15.75f, 1, 15.75f, 1, 1, 30.5f, 0, 0, 2, 12.625f, 15.625f},
    };
    const G leftFront[] = {
        {2, 6.25f, 0, 0, 1, 1, 11.25f, 0, 0, 1, 11.125f, 2.375f},
        {2, 2.5f, 0, 0, 1, 1, 15, 0, 0, 1, 11.125f, 2.375f},
        {2, 6.25f, 1, 2.5f, 1, 1, 11.25f, 0, 0, 2, 4.625f, 2.375f},
        {2, 2.5f, 1, 2.5f, 1, 1, 15, 0, 0, 2, 4.625f, 2.375f},
    };
    const G rightFront[] = {
        {2, 6.25f, 0, 0, 1, 1, 26.75f, 0, 0, 1, 26.625f, 2.375f},
        {2, 2.5f, 0, 0, 1, 1, 30.5f, 0, 0, 1, 26.625f, 2.375f},
        {2, 6.25f, 2, 2.5f, 1, 1, 26.75f, 0, 0, 3, 7.625f, 2.375f},
        {2, 2.5f, 2, 2.5f, 1, 1, 30.5f, 0, 0, 3, 7.625f, 2.375f},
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
    // 35.5 long, a top drawer of 5 1/2 and two drawers below, the last of 10:
    // fronts 35.5 - 3 + 1 = 33 1/2 wide (automatic: two centre stiles,
    // section (33.5 - 4.5 - 5) / 3 = 8), a top front 6 1/4 high, one
    // remaining front (27.5 - (10 + 3 + 1.5 + 5.5)) - 1 + 1 + .75 = 8 1/4
    // high, a bottom front 10 + .75 = 10 3/4 high; no doors.
    const JobEntry entry = EntryFromCabinet(savedcabinets::StackedDrawerCabinet(35.5f, 2, 5.5f, 10));
    const G top[] = {
        {2, 6.25f, 0, 0, 1, 1, 29.75f, 0, 0, 1, 29.625f, 2.375f},
        {2, 2.5f, 0, 0, 1, 1, 33.5f, 0, 0, 1, 29.625f, 2.375f},
        {2, 6.25f, 2, 2.5f, 1, 1, 29.75f, 0, 0, 3, 8.625f, 2.375f},
        {2, 2.5f, 2, 2.5f, 1, 1, 33.5f, 0, 0, 3, 8.625f, 2.375f},
    };
    const G remaining[] = {
        {2, 8.25f, 0, 0, 1, 1, 29.75f, 0, 0, 1, 29.625f, 4.375f},
        {2, 4.5f, 0, 0, 1, 1, 33.5f, 0, 0, 1, 29.625f, 4.375f},
        {2, 8.25f, 2, 4.5f, 1, 1, 29.75f, 0, 0, 3, 8.625f, 4.375f},
        {2, 4.5f, 2, 4.5f, 1, 1, 33.5f, 0, 0, 3, 8.625f, 4.375f},
    };
    // Automatic: c = 2, r = 1, sections 8 and (10.75 - 4.5 - 2.5) / 2 = 1 7/8.
    const G bottom[] = {
        {2, 10.75f, 0, 0, 1, 1, 29.75f, 0, 0, 1, 29.625f, 6.875f},
        {2, 7, 0, 0, 1, 1, 33.5f, 0, 0, 1, 29.625f, 6.875f},
        {2, 10.75f, 2, 7, 1, 1, 29.75f, 3, 8.75f, 6, 8.625f, 2.5f},
        {2, 7, 4, 2.625f, 1, 1, 33.5f, 1, 29.75f, 6, 8.625f, 2.5f},
    };
    for (int m = 0; m < 4; ++m) {
        const JobEntry e = Sized(entry, kModes[m]);
        EXPECT_EQ(e.doorParts[0], kNone) << Describe(kModes[m]);
        EXPECT_EQ(e.doorParts[1], kNone);
        EXPECT_EQ(e.frontParts[0], top[m]) << Describe(kModes[m]);
        EXPECT_EQ(e.frontParts[1], remaining[m]) << Describe(kModes[m]);
        EXPECT_EQ(e.frontParts[2], bottom[m]) << Describe(kModes[m]);
    }
    // Without a top drawer its group is zero whatever the front height (0 +
    // .75) says; the remaining front is (27.5 - (10 + 1.5 + 1.5)) - 1 + 1 +
    // .75 = 15 1/4 high.
    const JobEntry noTop =
        Sized(EntryFromCabinet(savedcabinets::StackedDrawerCabinet(35.5f, 2, 0, 10)), kManualR);
    EXPECT_EQ(noTop.frontParts[0], kNone);
    EXPECT_EQ(noTop.frontParts[1], (G{2, 15.25f, 0, 0, 1, 1, 29.75f, 0, 0, 1, 29.625f, 11.375f}));
    EXPECT_EQ(noTop.frontParts[2], bottom[0]);
}

TEST(EntryParts, GatesAndSlabKinds) {
    const PanelDoorStandards st = WorkedStandards();
    // Two doors 16 3/4 by 19 3/4, two fronts 6 1/4 high; vlwin325 saves no
    // front height of 0 and no cabinet without openings, but a file changed
    // by hand may hold them.
    const orbeny::CabinetFileRecord saved = BaseCabinet("S", 36, 2);
    orbeny::CabinetFileRecord noFrontHeight = saved;
    noFrontHeight.DrawerFrontHeight = 0;
    orbeny::CabinetFileRecord noOpenings = saved;
    noOpenings.OpeningCount = 0;
    struct Case {
        const char* what;
        JobEntry entry;
        JobOptions options;
        bool doors, fronts;
    };
    const Case cases[] = {
        // Slab chosen: nothing is sized.
        {"slab doors", EntryFromCabinet(saved), {false, true, false}, false, true},
        {"slab fronts", EntryFromCabinet(saved), {true, false, false}, true, false},
        // A cabinet whose front height is 0 gets no front parts.
        {"no front height", EntryFromCabinet(noFrontHeight), {true, true, false}, true, false},
        // A cabinet with a door count of 0 still gets a (zero-quantity) door group.
        {"no openings", EntryFromCabinet(noOpenings), {true, true, false}, true, false},
        // An additional door without doors, or without fronts, gets none.
        {"no additional doors", EntryFromAdditionalDoor(AdditionalDoor("K", 0, 15, 30, 2, 6, 15)), {true, true, false}, false, true},
        {"no additional fronts", EntryFromAdditionalDoor(AdditionalDoor("K", 2, 15, 30, 0, 6, 15)), {true, true, false}, true, false},
    };
    for (const Case& c : cases) {
        const JobEntry e = SizeJob({c.entry}, st, c.options).entries.at(0);
        EXPECT_EQ(e.doorParts[0] != kNone, c.doors) << c.what;
        EXPECT_EQ(e.frontParts[0] != kNone, c.fronts) << c.what;
    }
    // Quantities 0, the lengths of a door 16 3/4 by 19 3/4.
    EXPECT_EQ(SizeJob({EntryFromCabinet(noOpenings)}, st, {true, false, false}).entries[0].doorParts[0],
              (G{0, 19.75f, 0, 0, 0, 0, 13, 0, 0, 0, 12.875f, 15.625f}));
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
