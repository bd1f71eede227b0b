// The per-cabinet and master parts lists of whole jobs, and the master text
// file, against lists worked out by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/cutlisttext.h"
#include "main/testsupport/savedcabinets.h"
#include "paneldoors/core/cabinetlist.h"
#include "paneldoors/core/masterlist.h"
#include "paneldoors/tests/vevoratesting.h"

using namespace vevora;
using namespace vevoratest;
using savedcabinets::BaseCabinet;
using savedcabinets::OutsideCornerCabinet;
using savedcabinets::OverheadCabinet;
using savedcabinets::StackedDrawerCabinet;

namespace {

using Lines = std::vector<std::string>;

// The cabinets of the jobs below as vlwin325 saves them over the shop's
// standards (a base cabinet's doors 19 3/4 high, its drawer fronts 6 1/4;
// doors and fronts 2 x 1/2 wider than their openings), listed with the door
// standards stile 2 1/4, rails 2 1/4 and 2 1/2, centre stile 2, centre rail
// 2 1/2, and the front standards stile and rails 2 1/4, centre members 2 1/2:
// B32 base, 32 1/2 long: 2 doors (32.5 - 4.5) / 2 + 1 = 15 x 19 3/4, 2 drawer
//     fronts 6 1/4 x 15
// B35 stacked drawers, 35 1/2 long: fronts 33 1/2 wide, a top front 6 1/4,
//     one remaining front 8 1/4, a bottom front 10 3/4
// B0  outside corner (OC1), left side 32 1/2 deep, right side 17: doors 15 and
//     30 1/2 wide, 19 3/4 high; fronts 6 1/4 high
// B0  outside corner (OC2), both sides 17: doors 15 and 15 wide; fronts 6 1/4
// W32 overhead, 32 1/2 long, 42 high: 2 doors 15 x 42 - 3.5 + .75 = 39 1/4
//     (saved with the base standards' drawer opening; no fronts)
// K12 additional doors: 2 doors 15 x 39 1/4, 1 front 6 1/4 x 15
class Jobs : public JobFolderTest {
protected:
    std::string B32() { return Save("B32.CBD", BaseCabinet("S", 32.5f, 2)); }
    std::string B35() { return Save("B35.CBD", StackedDrawerCabinet(35.5f, 2, 5.5f, 10)); }
    std::string OC1() { return Save("OC1.CBD", OutsideCornerCabinet(32.5f, 17, "L")); }
    std::string OC2() { return Save("OC2.cbd", OutsideCornerCabinet(17, 17, "L")); }
    std::string W32() { return Save("W32.CBD", OverheadCabinet("S", 32.5f, 2, 42)); }
    std::string K12() { return Save("K12.CDD", AdditionalDoor("K12", 2, 15, 39.25f, 1, 6.25f, 15)); }

    static void ExpectLines(const Lines& actual, const Lines& expected) {
        const std::size_t n = std::max(actual.size(), expected.size());
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(i < actual.size() ? actual[i] : "<none>", i < expected.size() ? expected[i] : "<none>")
                << "row " << i;
        }
    }
};

std::string Cabinet(std::string_view id) { return Title(id, 50); }

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

// Panel doors "R" and panel fronts "S", automatic centre members.
TEST_F(Jobs, PanelJobWithAutomaticCentring) {
    const ProcessedJob job =
        Processed(ProcessJob({B32(), B35(), OC1(), W32(), K12(), OC2()}, WorkedStandards("R", "S"), {true, true, true}));

    // Two doors 15 x 19 3/4 "R": no centre members; rails 15 - 2 (2 1/4 -
    // 3/8) = 11 1/4, panels 11 1/8 by 19.75 - 4.75 + .75 - .125 = 15 5/8.
    const Lines doors15x19 = {
        Wide(" 2", " 15", " 19 3/4 ", "DOORS"),
        Wide(" 4", " 2 1/4 ", " 19 3/4 ", "Stiles"),
        Wide(" 2", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 2", " 2 1/2 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 2", " 11 1/8 ", " 15 5/8 ", "Vevoras"),
        "",
    };
    // Two doors 15 x 39 1/4 "R": one centre rail each, sections 10 1/2 and
    // (39.25 - 4.75 - 2.5) / 2 = 16.
    const Lines doors15x39 = {
        Wide(" 2", " 15", " 39 1/4 ", "DOORS"),
        Wide(" 4", " 2 1/4 ", " 39 1/4 ", "Stiles"),
        Wide(" 2", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 2", " 2 1/2 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 2", " 2 1/2 ", " 11 1/4 ", "Center Rails"),
        Wide(" 4", " 11 1/8 ", " 16 5/8 ", "Vevoras"),
        "",
    };
    // Two fronts 6 1/4 x 15 "S": one centre stile each, section (15 - 4.5 -
    // 2.5) / 2 = 4; stiles and centre stiles 6.25 - 4.5 + .75 = 2 1/2.
    const Lines twoFronts6x15 = {
        Wide(" 2", " 6 1/4 ", " 15", "FRONTS"),
        Wide(" 4", " 2 1/4 ", " 2 1/2 ", "Stiles"),
        Wide(" 2", " 2 1/2 ", " 2 1/2 ", "Center Stiles"),
        Wide(" 2", " 2 1/4 ", " 15", "Top Rails"),
        Wide(" 2", " 2 1/4 ", " 15", "Bottom Rails"),
        Wide(" 4", " 2 3/8 ", " 4 5/8 ", "Vevoras"),
        "",
    };
    const Lines b32 = Join({{Cabinet("B32")}, doors15x19, twoFronts6x15, {"", ""}});
    // Fronts 33 1/2 wide: two centre stiles each, section (33.5 - 4.5 - 5) / 3
    // = 8; the bottom front 10 3/4 high also a centre rail, section
    // (10.75 - 4.5 - 2.5) / 2 = 1 7/8.
    const Lines b35 = {
        Cabinet("B35"),
        Wide(" 1", " 6 1/4 ", " 33 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 2 1/2 ", "Stiles"),
        Wide(" 2", " 2 1/2 ", " 2 1/2 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 33 1/2 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 33 1/2 ", "Bottom Rails"),
        Wide(" 3", " 2 3/8 ", " 8 5/8 ", "Vevoras"),
        "",
        Wide(" 1", " 8 1/4 ", " 33 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 4 1/2 ", "Stiles"),
        Wide(" 2", " 2 1/2 ", " 4 1/2 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 33 1/2 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 33 1/2 ", "Bottom Rails"),
        Wide(" 3", " 4 3/8 ", " 8 5/8 ", "Vevoras"),
        "",
        Wide(" 1", " 10 3/4 ", " 33 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 7", "Stiles"),
        Wide(" 4", " 2 1/2 ", " 2 5/8 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 33 1/2 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 33 1/2 ", "Bottom Rails"),
        Wide(" 1", " 2 1/2 ", " 29 3/4 ", "Center Rails"),
        Wide(" 6", " 2 1/2 ", " 8 5/8 ", "Vevoras"),
        "", "", "",
    };
    // One front 6 1/4 x 15 with a centre stile.
    const Lines front6x15 = {
        Wide(" 1", " 6 1/4 ", " 15", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 2 1/2 ", "Stiles"),
        Wide(" 1", " 2 1/2 ", " 2 1/2 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 15", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 15", "Bottom Rails"),
        Wide(" 2", " 2 3/8 ", " 4 5/8 ", "Vevoras"),
        "",
    };
    // Doors of different widths: a block each. The door 30 1/2 wide has a
    // centre stile, section (30.5 - 4.5 - 2) / 2 = 12; its front two,
    // section (30.5 - 4.5 - 5) / 3 = 7.
    const Lines oc1 = Join({{
        Cabinet("B0"),
        Wide(" 1", " 15", " 19 3/4 ", "DOOR"),
        Wide(" 2", " 2 1/4 ", " 19 3/4 ", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 1", " 2 1/2 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 1", " 11 1/8 ", " 15 5/8 ", "Vevoras"),
        "",
        Wide(" 1", " 30 1/2 ", " 19 3/4 ", "DOOR"),
        Wide(" 2", " 2 1/4 ", " 19 3/4 ", "Stiles"),
        Wide(" 1", " 2", " 15 3/4 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        Wide(" 1", " 2 1/2 ", " 26 3/4 ", "Bottom Rails"),
        Wide(" 2", " 12 5/8 ", " 15 5/8 ", "Vevoras"),
        ""}, front6x15, {
        Wide(" 1", " 6 1/4 ", " 30 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 2 1/2 ", "Stiles"),
        Wide(" 2", " 2 1/2 ", " 2 1/2 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Bottom Rails"),
        Wide(" 3", " 2 3/8 ", " 7 5/8 ", "Vevoras"),
        "", "", "",
    }});
    const Lines w32 = Join({{Cabinet("W32")}, doors15x39, {"", ""}});
    const Lines k12 = Join({{Title("K12", 8)}, doors15x39, front6x15, {"", ""}});
    // Equal doors and fronts: listed once, quantities doubled, as B32's.
    const Lines oc2 = Join({{Cabinet("B0")}, doors15x19, twoFronts6x15, {"", ""}});
    const CabinetPartsList list = BuildCabinetPartsList(job);
    ExpectLines(list.rows, Join({b32, b35, oc1, w32, k12, oc2}));
    EXPECT_EQ(list.firstRow, (std::vector<std::size_t>{0, 16, 41, 71, 81, 98}));
    EXPECT_EQ(list.endRow, (std::vector<std::size_t>{16, 41, 71, 81, 98, 114}));

    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 12", " 2 1/4 ", " 19 3/4 ", "Stiles"),
        Narrow(" 8", " 2 1/4 ", " 39 1/4 ", "Stiles"),
        "",
        Narrow(" 1", " 2", " 15 3/4 ", "Center Stiles"),
        "",
        Narrow(" 9", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Narrow(" 1", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        "",
        Narrow(" 9", " 2 1/2 ", " 11 1/4 ", "Bottom Rails"),
        Narrow(" 1", " 2 1/2 ", " 26 3/4 ", "Bottom Rails"),
        "",
        Narrow(" 4", " 2 1/2 ", " 11 1/4 ", "Center Rails"),
        "",
        Narrow(" 5", " 11 1/8 ", " 15 5/8 ", "Vevoras"),
        Narrow(" 2", " 12 5/8 ", " 15 5/8 ", "Vevoras"),
        Narrow(" 8", " 11 1/8 ", " 16 5/8 ", "Vevoras"),
        "",
        "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 16", " 2 1/4 ", " 2 1/2 ", "Stiles"),
        Narrow(" 2", " 2 1/4 ", " 4 1/2 ", "Stiles"),
        Narrow(" 2", " 2 1/4 ", " 7", "Stiles"),
        "",
        Narrow(" 10", " 2 1/2 ", " 2 1/2 ", "Center Stiles"),
        Narrow(" 2", " 2 1/2 ", " 4 1/2 ", "Center Stiles"),
        Narrow(" 4", " 2 1/2 ", " 2 5/8 ", "Center Stiles"),
        "",
        Narrow(" 6", " 2 1/4 ", " 15", "Top Rails"),
        Narrow(" 3", " 2 1/4 ", " 33 1/2 ", "Top Rails"),
        Narrow(" 1", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        "",
        Narrow(" 6", " 2 1/4 ", " 15", "Bottom Rails"),
        Narrow(" 3", " 2 1/4 ", " 33 1/2 ", "Bottom Rails"),
        Narrow(" 1", " 2 1/4 ", " 30 1/2 ", "Bottom Rails"),
        "",
        Narrow(" 1", " 2 1/2 ", " 29 3/4 ", "Center Rails"),
        "",
        Narrow(" 12", " 2 3/8 ", " 4 5/8 ", "Vevoras"),
        Narrow(" 3", " 2 3/8 ", " 8 5/8 ", "Vevoras"),
        Narrow(" 3", " 4 3/8 ", " 8 5/8 ", "Vevoras"),
        Narrow(" 6", " 2 1/2 ", " 8 5/8 ", "Vevoras"),
        Narrow(" 3", " 2 3/8 ", " 7 5/8 ", "Vevoras"),
    });
}

// Panel doors "S" and panel fronts "R", no centre members.
TEST_F(Jobs, PanelJobWithoutCentring) {
    const ProcessedJob job =
        Processed(ProcessJob({B35(), OC1(), B32()}, WorkedStandards("S", "R"), {true, true, false}));
    const CabinetPartsList list = BuildCabinetPartsList(job);
    ExpectLines(list.rows, {
        Cabinet("B35"),
        Wide(" 1", " 6 1/4 ", " 33 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 6 1/4 ", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 29 3/4 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 29 3/4 ", "Bottom Rails"),
        Wide(" 1", " 2 3/8 ", " 29 5/8 ", "Vevoras"),
        "",
        Wide(" 1", " 8 1/4 ", " 33 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 8 1/4 ", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 29 3/4 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 29 3/4 ", "Bottom Rails"),
        Wide(" 1", " 4 3/8 ", " 29 5/8 ", "Vevoras"),
        "",
        Wide(" 1", " 10 3/4 ", " 33 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 10 3/4 ", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 29 3/4 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 29 3/4 ", "Bottom Rails"),
        Wide(" 1", " 6 7/8 ", " 29 5/8 ", "Vevoras"),
        "", "", "",
        Cabinet("B0"),
        Wide(" 1", " 15", " 19 3/4 ", "DOOR"),
        Wide(" 2", " 2 1/4 ", " 15 3/4 ", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 15", "Top Rails"),
        Wide(" 1", " 2 1/2 ", " 15", "Bottom Rails"),
        Wide(" 1", " 11 1/8 ", " 15 5/8 ", "Vevoras"),
        "",
        Wide(" 1", " 30 1/2 ", " 19 3/4 ", "DOOR"),
        Wide(" 2", " 2 1/4 ", " 15 3/4 ", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        Wide(" 1", " 2 1/2 ", " 30 1/2 ", "Bottom Rails"),
        Wide(" 1", " 26 5/8 ", " 15 5/8 ", "Vevoras"),
        "",
        Wide(" 1", " 6 1/4 ", " 15", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 6 1/4 ", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 1", " 2 3/8 ", " 11 1/8 ", "Vevoras"),
        "",
        Wide(" 1", " 6 1/4 ", " 30 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 6 1/4 ", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Bottom Rails"),
        Wide(" 1", " 2 3/8 ", " 26 5/8 ", "Vevoras"),
        "", "", "",
        Cabinet("B32"),
        Wide(" 2", " 15", " 19 3/4 ", "DOORS"),
        Wide(" 4", " 2 1/4 ", " 15 3/4 ", "Stiles"),
        Wide(" 2", " 2 1/4 ", " 15", "Top Rails"),
        Wide(" 2", " 2 1/2 ", " 15", "Bottom Rails"),
        Wide(" 2", " 11 1/8 ", " 15 5/8 ", "Vevoras"),
        "",
        Wide(" 2", " 6 1/4 ", " 15", "FRONTS"),
        Wide(" 4", " 2 1/4 ", " 6 1/4 ", "Stiles"),
        Wide(" 2", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 2", " 2 1/4 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 2", " 2 3/8 ", " 11 1/8 ", "Vevoras"),
        "", "", "",
    });
    EXPECT_EQ(list.firstRow, (std::vector<std::size_t>{0, 21, 48}));
    EXPECT_EQ(list.endRow, (std::vector<std::size_t>{21, 48, 63}));

    // No centre members anywhere: their rows are missing, their empty rows
    // stay. Every door is 19 3/4 high: one length of stiles.
    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 8", " 2 1/4 ", " 15 3/4 ", "Stiles"),
        "",
        "",
        Narrow(" 3", " 2 1/4 ", " 15", "Top Rails"),
        Narrow(" 1", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        "",
        Narrow(" 3", " 2 1/2 ", " 15", "Bottom Rails"),
        Narrow(" 1", " 2 1/2 ", " 30 1/2 ", "Bottom Rails"),
        "",
        "",
        Narrow(" 3", " 11 1/8 ", " 15 5/8 ", "Vevoras"),
        Narrow(" 1", " 26 5/8 ", " 15 5/8 ", "Vevoras"),
        "",
        "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 10", " 2 1/4 ", " 6 1/4 ", "Stiles"),
        Narrow(" 2", " 2 1/4 ", " 8 1/4 ", "Stiles"),
        Narrow(" 2", " 2 1/4 ", " 10 3/4 ", "Stiles"),
        "",
        "",
        Narrow(" 3", " 2 1/4 ", " 29 3/4 ", "Top Rails"),
        Narrow(" 3", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Narrow(" 1", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        "",
        Narrow(" 3", " 2 1/4 ", " 29 3/4 ", "Bottom Rails"),
        Narrow(" 3", " 2 1/4 ", " 11 1/4 ", "Bottom Rails"),
        Narrow(" 1", " 2 1/4 ", " 26 3/4 ", "Bottom Rails"),
        "",
        "",
        Narrow(" 1", " 2 3/8 ", " 29 5/8 ", "Vevoras"),
        Narrow(" 1", " 4 3/8 ", " 29 5/8 ", "Vevoras"),
        Narrow(" 1", " 6 7/8 ", " 29 5/8 ", "Vevoras"),
        Narrow(" 3", " 2 3/8 ", " 11 1/8 ", "Vevoras"),
        Narrow(" 1", " 2 3/8 ", " 26 5/8 ", "Vevoras"),
    });
}

// Slab doors and fronts; the first entry is an outside corner, which seeds
// the slab door list with its left door.
TEST_F(Jobs, SlabJobAndItsTextFile) {
    const ProcessedJob job = Processed(
        ProcessJob({OC1(), B32(), B35(), W32(), K12(), OC2()}, WorkedStandards(), {false, false, true}));
    const CabinetPartsList list = BuildCabinetPartsList(job);
    ExpectLines(list.rows, {
        Cabinet("B0"),
        Wide(" 1", " 15", " 19 3/4 ", "DOOR"),
        Wide(" 1", " 30 1/2 ", " 19 3/4 ", "DOOR"),
        Wide(" 1", " 6 1/4 ", " 15", "FRONTS"),
        Wide(" 1", " 6 1/4 ", " 30 1/2 ", "FRONTS"),
        "", "",
        Cabinet("B32"),
        Wide(" 2", " 15", " 19 3/4 ", "DOORS"),
        Wide(" 2", " 6 1/4 ", " 15", "FRONTS"),
        "", "",
        Cabinet("B35"),
        Wide(" 1", " 6 1/4 ", " 33 1/2 ", "FRONTS"),
        Wide(" 1", " 8 1/4 ", " 33 1/2 ", "FRONTS"),
        Wide(" 1", " 10 3/4 ", " 33 1/2 ", "FRONTS"),
        "", "",
        Cabinet("W32"),
        Wide(" 2", " 15", " 39 1/4 ", "DOORS"),
        "", "",
        Title("K12", 8),
        Wide(" 2", " 15", " 39 1/4 ", "DOORS"),
        Wide(" 1", " 6 1/4 ", " 15", "FRONTS"),
        "", "",
        Cabinet("B0"),
        Wide(" 2", " 15", " 19 3/4 ", "DOORS"),
        Wide(" 2", " 6 1/4 ", " 15", "FRONTS"),
        "", "",
    });
    EXPECT_EQ(list.firstRow, (std::vector<std::size_t>{0, 7, 12, 18, 22, 27}));
    EXPECT_EQ(list.endRow, (std::vector<std::size_t>{7, 12, 18, 22, 27, 32}));

    const Lines master = BuildMasterPartsList(job);
    ExpectLines(master, {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 5", " 15", " 19 3/4 ", "SLAB DOORS"),
        Narrow(" 1", " 30 1/2 ", " 19 3/4 ", "SLAB DOORS"),
        Narrow(" 4", " 15", " 39 1/4 ", "SLAB DOORS"),
        "", "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 6", " 6 1/4 ", " 15", "SLAB FRONTS"),
        Narrow(" 1", " 6 1/4 ", " 30 1/2 ", "SLAB FRONTS"),
        Narrow(" 1", " 6 1/4 ", " 33 1/2 ", "SLAB FRONTS"),
        Narrow(" 1", " 8 1/4 ", " 33 1/2 ", "SLAB FRONTS"),
        Narrow(" 1", " 10 3/4 ", " 33 1/2 ", "SLAB FRONTS"),
        "",
    });

    // The file SAVE AS TEXT writes, byte for byte.
    const std::string fixture = Blanks(33) + "SMITH KITCHEN\n" +
        "    Date: 3/14/2027\n\n\n" +
        "     Quanity" + Blanks(21) + "Dimension" + Blanks(19) + "Item\n\n" +
        "      DOOR PARTS MASTER LIST\n" +
        Blanks(10) + "5" + Blanks(5) + "15" + Blanks(11) + "X" + Blanks(4) + "19 3/4" + Blanks(7) + "SLAB DOORS\n" +
        Blanks(10) + "1" + Blanks(5) + "30 1/2" + Blanks(7) + "X" + Blanks(4) + "19 3/4" + Blanks(7) + "SLAB DOORS\n" +
        Blanks(10) + "4" + Blanks(5) + "15" + Blanks(11) + "X" + Blanks(4) + "39 1/4" + Blanks(7) + "SLAB DOORS\n" +
        "\n\n\n" +
        "      DRAWER FRONT PARTS MASTER LIST\n" +
        Blanks(10) + "6" + Blanks(5) + "6 1/4" + Blanks(8) + "X" + Blanks(4) + "15" + Blanks(11) + "SLAB FRONTS\n" +
        Blanks(10) + "1" + Blanks(5) + "6 1/4" + Blanks(8) + "X" + Blanks(4) + "30 1/2" + Blanks(7) + "SLAB FRONTS\n" +
        Blanks(10) + "1" + Blanks(5) + "6 1/4" + Blanks(8) + "X" + Blanks(4) + "33 1/2" + Blanks(7) + "SLAB FRONTS\n" +
        Blanks(10) + "1" + Blanks(5) + "8 1/4" + Blanks(8) + "X" + Blanks(4) + "33 1/2" + Blanks(7) + "SLAB FRONTS\n" +
        Blanks(10) + "1" + Blanks(5) + "10 3/4" + Blanks(7) + "X" + Blanks(4) + "33 1/2" + Blanks(7) + "SLAB FRONTS\n" +
        "\n" +
        "\r\n";
    EXPECT_EQ(orbeny::MasterCutListTextFile(" SMITH KITCHEN ", "3/14/2027", master), fixture);
}

// Additional doors of the given door widths, 30 high, one door each.
ProcessedJob SlabDoorsOfWidths(const std::vector<float>& widths) {
    std::vector<JobEntry> entries;
    for (float w : widths) entries.push_back(EntryFromAdditionalDoor(AdditionalDoor("K", 1, w, 30, 0, 0, 0)));
    return SizeJob(std::move(entries), WorkedStandards(), {false, false, false});
}

TEST(MasterTables, SlabDoorsMergeExactlyEqualSizesInFirstAppearanceOrder) {
    const float oneBitOver15 = std::nextafter(15.0f, 16.0f);
    const ProcessedJob job = SlabDoorsOfWidths({15, 30.0001f, 15, -0.0f, 0, oneBitOver15, 15});
    using E = SizeTable::Entry;
    // -0 and 0 are one size; sizes one bit apart are two.
    EXPECT_EQ(BuildMasterTables(job).slabDoors.Entries(),
              (std::vector<E>{{3, {15, 30}}, {1, {30.0001f, 30}}, {2, {0, 30}}, {1, {oneBitOver15, 30}}}));
    // Rows of width 0 are never printed.
    const Lines master = BuildMasterPartsList(job);
    EXPECT_EQ(Lines(master.begin(), master.begin() + 5),
              (Lines{"      DOOR PARTS MASTER LIST", Narrow(" 3", " 15", " 30", "SLAB DOORS"),
                     Narrow(" 1", " 30", " 30", "SLAB DOORS"), Narrow(" 1", " 15", " 30", "SLAB DOORS"), ""}));
}

TEST(MasterTables, GrowPastThirtySixRows) {
    std::vector<float> widths;
    for (int i = 0; i < 1000; ++i) widths.push_back(10 + 0.5f * static_cast<float>(i % 500));
    const SizeTable slabs = BuildMasterTables(SlabDoorsOfWidths(widths)).slabDoors;
    ASSERT_EQ(slabs.Entries().size(), 500u);
    EXPECT_EQ(slabs.Entries()[36], (SizeTable::Entry{2, {28, 30}}));
    EXPECT_EQ(slabs.Entries()[499], (SizeTable::Entry{2, {259.5f, 30}}));
}

TEST_F(Jobs, EmptyGroupsKeepTheirHeadingsAndEmptyRows) {
    // A stacked-drawer cabinet alone: no door parts at all; the panel door
    // section is its title and seven empty rows. Its three slab fronts and
    // one empty row end the list.
    const ProcessedJob panels = Processed(ProcessJob({B35()}, WorkedStandards(), {true, false, false}));
    const Lines master = BuildMasterPartsList(panels);
    ASSERT_EQ(master.size(), 13u);
    EXPECT_EQ(Lines(master.begin(), master.begin() + 10),
              (Lines{"      DOOR PARTS MASTER LIST", "", "", "", "", "", "", "",
                     "      DRAWER FRONT PARTS MASTER LIST", Narrow(" 1", " 6 1/4 ", " 33 1/2 ", "SLAB FRONTS")}));
    EXPECT_EQ(master.back(), "");

    // An overhead cabinet alone: no drawer fronts.
    const ProcessedJob overhead = Processed(ProcessJob({W32()}, WorkedStandards(), {false, true, false}));
    EXPECT_EQ(BuildMasterPartsList(overhead),
              (Lines{"      DOOR PARTS MASTER LIST", Narrow(" 2", " 15", " 39 1/4 ", "SLAB DOORS"), "", "", "",
                     "      DRAWER FRONT PARTS MASTER LIST", "", "", "", "", ""}));
}

TEST_F(Jobs, StandardWidthsOfZeroArePrinted) {
    PanelDoorStandards st = WorkedStandards();
    st.DoorCenterStileWidth = 0;  // centring off: doors still panel doors
    const ProcessedJob job = Processed(ProcessJob({B32()}, st, {true, false, true}));
    const Lines rows = BuildCabinetPartsList(job).rows;
    EXPECT_EQ(rows.at(2), Wide(" 4", " 2 1/4 ", " 19 3/4 ", "Stiles"));
    EXPECT_EQ(MakeWidthTexts(st).doors.centerStile, " 0");
}

TEST_F(Jobs, OutsideCornerDoorsAlwaysReachTheSlabList) {
    // A left door of no width (a right side 0 deep: 0 - 3 + 1 = -2) still
    // lets the right door, 24 - 3 + 1 = 22, count; a row of a width not above
    // 0 is never printed.
    const std::string oc = Save("OC3.CBD", OutsideCornerCabinet(24, 0, "L"));
    const ProcessedJob job = Processed(ProcessJob({B32(), oc}, WorkedStandards(), {false, false, false}));
    const Lines master = BuildMasterPartsList(job);
    EXPECT_EQ(Lines(master.begin(), master.begin() + 4),
              (Lines{"      DOOR PARTS MASTER LIST", Narrow(" 2", " 15", " 19 3/4 ", "SLAB DOORS"),
                     Narrow(" 1", " 22", " 19 3/4 ", "SLAB DOORS"), ""}));
}

TEST_F(Jobs, CabinetsWithoutADoorOverlayHaveNoDoors) {
    // As vlwin325 and Tallycut list them: no doors, the drawer fronts stay,
    // as wide as their openings: (36 - 4.5) / 2 = 15 3/4, and 36 - 3 and
    // 24 - 3 on the two sides of the corner.
    const std::vector<std::string> lines = {Save("B0.CBD", BaseCabinet("S", 36, 2, 0, {.DOOROVLY = 0})),
                                            Save("OC0.CBD", OutsideCornerCabinet(24, 36, "L", {.DOOROVLY = 0}))};
    const Lines perCabinet = {
        Cabinet("B36"), Wide(" 2", " 6 1/4 ", " 15 3/4 ", "FRONTS"), "", "",
        Cabinet("B0"), Wide(" 1", " 6 1/4 ", " 33", "FRONTS"), Wide(" 1", " 6 1/4 ", " 21", "FRONTS"), "", "",
    };
    // Slab or panel doors alike.
    for (const bool panels : {false, true}) {
        SCOPED_TRACE(panels ? "panel doors" : "slab doors");
        const ProcessedJob job = Processed(ProcessJob(lines, WorkedStandards(), {panels, false, false}));
        ExpectLines(BuildCabinetPartsList(job).rows, perCabinet);
        for (const JobEntry& e : job.entries)
            for (const PartGroup& g : e.doorParts) EXPECT_EQ(g.StileQty + g.TopRailQty + g.PanelQty, 0);
    }
    const ProcessedJob slab = Processed(ProcessJob(lines, WorkedStandards(), {false, false, false}));
    ExpectLines(BuildMasterPartsList(slab), {
        "      DOOR PARTS MASTER LIST", "", "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 2", " 6 1/4 ", " 15 3/4 ", "SLAB FRONTS"),
        Narrow(" 1", " 6 1/4 ", " 33", "SLAB FRONTS"),
        Narrow(" 1", " 6 1/4 ", " 21", "SLAB FRONTS"),
        "",
    });
}

TEST_F(Jobs, CornerFrontsWithoutAFrontHeight) {
    // Outside corners with a drawer opening but a drawer-front height of 0,
    // which vlwin325 never saves (files changed by hand): with panel fronts
    // their fronts are listed, but never sized, so every part value is
    // blank. Two equal fronts are listed once with doubled quantities,
    // written as whole numbers even when they are 0. Doors 24 - 3 + 1 = 22
    // and 24.75 - 3 + 1 = 22 3/4 wide.
    const auto noFrontHeight = [](orbeny::CabinetFileRecord r) {
        r.DrawerFrontHeight = 0;
        return r;
    };
    const std::string equal = Save("OC4.CBD", noFrontHeight(OutsideCornerCabinet(24, 24, "")));
    const std::string differ = Save("OC5.CBD", noFrontHeight(OutsideCornerCabinet(24, 24.75f, "L")));
    const ProcessedJob job = Processed(ProcessJob({equal, differ}, WorkedStandards(), {false, true, false}));
    ExpectLines(BuildCabinetPartsList(job).rows, {
        Cabinet("B0"),
        Wide(" 2", " 22", " 19 3/4 ", "DOORS"),
        Wide(" 2", "", " 22", "FRONTS"),
        Wide(" 4", " 2 1/4 ", "", "Stiles"),
        Wide(" 0", " 2 1/4 ", "", "Top Rails"),
        Wide(" 0", " 2 1/4 ", "", "Bottom Rails"),
        Wide(" 0", "", "", "Vevoras"),
        "", "", "",
        Cabinet("B0"),
        Wide(" 1", " 22 3/4 ", " 19 3/4 ", "DOOR"),
        Wide(" 1", " 22", " 19 3/4 ", "DOOR"),
        Wide(" 1", "", " 22 3/4 ", "FRONTS"),
        Wide("", " 2 1/4 ", "", "Stiles"),
        Wide("", " 2 1/4 ", "", "Top Rails"),
        Wide("", " 2 1/4 ", "", "Bottom Rails"),
        Wide("", "", "", "Vevoras"),
        "",
        Wide(" 1", "", " 22", "FRONTS"),
        Wide("", " 2 1/4 ", "", "Stiles"),
        Wide("", " 2 1/4 ", "", "Top Rails"),
        Wide("", " 2 1/4 ", "", "Bottom Rails"),
        Wide("", "", "", "Vevoras"),
        "", "", "",
    });
}

TEST_F(Jobs, SlabFrontsAreSeededFromTheFirstGroupThatHasFronts) {
    // SD2, 35 1/2 long, has no top drawer, so its remaining drawer (one of
    // (27.5 - (10 + 1.5 + 1.5)) - 1 + 1 + .75 = 15 1/4 high) seeds row 0; its
    // top group, none of 3/4 (0 + .75) x 33 1/2, takes row 1 with quantity 0,
    // its bottom drawer (10 + .75) row 2. An additional front of that size
    // then counts in row 1, after the remaining drawer.
    const std::string sd2 = Save("SD2.CBD", StackedDrawerCabinet(35.5f, 2, 0, 10));
    const std::string k3 = Save("K3.CDD", AdditionalDoor("K3", 0, 0, 0, 1, 0.75f, 33.5f));
    const ProcessedJob job = Processed(ProcessJob({sd2, k3}, WorkedStandards(), {false, false, false}));
    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        "", "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 1", " 15 1/4 ", " 33 1/2 ", "SLAB FRONTS"),
        Narrow(" 1", " 3/4 ", " 33 1/2 ", "SLAB FRONTS"),
        Narrow(" 1", " 10 3/4 ", " 33 1/2 ", "SLAB FRONTS"),
        "",
    });
}

TEST_F(Jobs, EveryStandardWidthHasItsOwnPlace) {
    // Ten different member widths, so that no width can stand in another's
    // row. Doors "S": stile 2 1/8, top rail 2 1/4, bottom rail 2 1/2, centre
    // stile 2, centre rail 2 3/8, limits 18 by 30. Fronts "R": stile 1 7/8,
    // top rail 2 5/16, bottom rail 2 7/16, centre stile 1 3/4, centre rail
    // 1 1/2, limits 12 by 10. Cutter depth 3/8, clearance 1/8.
    PanelDoorStandards st;
    st.DoorStileWidth = 2.125f;
    st.DoorTopRailWidth = 2.25f;
    st.DoorBottomRailWidth = 2.5f;
    st.DoorCenterStileWidth = 2;
    st.DoorCenterRailWidth = 2.375f;
    st.DoorConstruction = "S";
    st.FrontStileWidth = 1.875f;
    st.FrontTopRailWidth = 2.3125f;
    st.FrontBottomRailWidth = 2.4375f;
    st.FrontCenterStileWidth = 1.75f;
    st.FrontCenterRailWidth = 1.5f;
    st.FrontConstruction = "R";
    st.CutterDepth = 0.375f;
    st.PanelClearance = 0.125f;
    st.DoorMaxWidth = 18;
    st.DoorMaxHeight = 30;
    st.FrontMaxWidth = 12;
    st.FrontMaxHeight = 10;
    // One door 20 x 40: c = r = 1; sections (20 - 4 1/4 - 2) / 2 = 6 7/8 and
    // (40 - 4 3/4 - 2 3/8) / 2 = 16 7/16. One front 12 high, 16 wide: c = r =
    // 1; sections (16 - 3 3/4 - 1 3/4) / 2 = 5 1/4 and (12 - 4 3/4 - 1 1/2) / 2
    // = 2 7/8.
    const std::string f1 = Save("F1.CDD", AdditionalDoor("F1", 1, 20, 40, 1, 12, 16));
    const ProcessedJob job = Processed(ProcessJob({f1}, st, {true, true, true}));
    ExpectLines(BuildCabinetPartsList(job).rows, {
        Title("F1", 8),
        Wide(" 1", " 20", " 40", "DOORS"),
        Wide(" 2", " 2 1/8 ", " 36", "Stiles"),
        Wide(" 2", " 2", " 17 3/16 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 20", "Top Rails"),
        Wide(" 1", " 2 1/2 ", " 20", "Bottom Rails"),
        Wide(" 1", " 2 3/8 ", " 16 1/2 ", "Center Rails"),
        Wide(" 4", " 7 1/2 ", " 17 1/16 ", "Vevoras"),
        "",
        Wide(" 1", " 12", " 16", "FRONTS"),
        Wide(" 2", " 1 7/8 ", " 12", "Stiles"),
        Wide(" 1", " 1 3/4 ", " 8", "Center Stiles"),
        Wide(" 1", " 2 5/16 ", " 13", "Top Rails"),
        Wide(" 1", " 2 7/16 ", " 13", "Bottom Rails"),
        Wide(" 2", " 1 1/2 ", " 6", "Center Rails"),
        Wide(" 4", " 3 1/2 ", " 5 7/8 ", "Vevoras"),
        "", "", "",
    });
    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 2", " 2 1/8 ", " 36", "Stiles"),
        "",
        Narrow(" 2", " 2", " 17 3/16 ", "Center Stiles"),
        "",
        Narrow(" 1", " 2 1/4 ", " 20", "Top Rails"),
        "",
        Narrow(" 1", " 2 1/2 ", " 20", "Bottom Rails"),
        "",
        Narrow(" 1", " 2 3/8 ", " 16 1/2 ", "Center Rails"),
        "",
        Narrow(" 4", " 7 1/2 ", " 17 1/16 ", "Vevoras"),
        "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 2", " 1 7/8 ", " 12", "Stiles"),
        "",
        Narrow(" 1", " 1 3/4 ", " 8", "Center Stiles"),
        "",
        Narrow(" 1", " 2 5/16 ", " 13", "Top Rails"),
        "",
        Narrow(" 1", " 2 7/16 ", " 13", "Bottom Rails"),
        "",
        Narrow(" 2", " 1 1/2 ", " 6", "Center Rails"),
        "",
        Narrow(" 4", " 3 1/2 ", " 5 7/8 ", "Vevoras"),
    });
}

TEST_F(Jobs, PartsOfQuantityZeroKeepTheirPlaceInTheMasterList) {
    // B0 has no openings (vlwin325 saves no such cabinet; its file was changed
    // by hand), but its door group is sized (quantities 0, lengths of a door
    // 30 - 3 + 1 = 28 wide) and takes the first rows; B3's one door 28 wide
    // then counts there, ahead of B2's doors (36 - 4.5) / 2 + 1 = 16 3/4
    // wide, which came first with a quantity. All doors are 19 3/4 high.
    // Panel doors "R", manual; slab fronts, where B0's front group (none of
    // 6 1/4 x 28) keeps its place in the same way.
    orbeny::CabinetFileRecord noOpenings = BaseCabinet("S", 30, 1);
    noOpenings.OpeningCount = 0;
    const std::string b0 = Save("B0.CBD", noOpenings);
    const std::string b2 = Save("B2.CBD", BaseCabinet("S", 36, 2));
    const std::string b3 = Save("B3.CBD", BaseCabinet("S", 30, 1));
    const ProcessedJob job = Processed(ProcessJob({b0, b2, b3}, WorkedStandards(), {true, false, false}));
    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 6", " 2 1/4 ", " 19 3/4 ", "Stiles"),
        "",
        "",
        Narrow(" 1", " 2 1/4 ", " 24 1/4 ", "Top Rails"),
        Narrow(" 2", " 2 1/4 ", " 13", "Top Rails"),
        "",
        Narrow(" 1", " 2 1/2 ", " 24 1/4 ", "Bottom Rails"),
        Narrow(" 2", " 2 1/2 ", " 13", "Bottom Rails"),
        "",
        "",
        Narrow(" 1", " 24 1/8 ", " 15 5/8 ", "Vevoras"),
        Narrow(" 2", " 12 7/8 ", " 15 5/8 ", "Vevoras"),
        "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 1", " 6 1/4 ", " 28", "SLAB FRONTS"),
        Narrow(" 2", " 6 1/4 ", " 16 3/4 ", "SLAB FRONTS"),
        "",
    });
    // B0 lists no door rows and no fronts.
    const Lines rows = BuildCabinetPartsList(job).rows;
    EXPECT_EQ(Lines(rows.begin(), rows.begin() + 4), (Lines{Cabinet("B30"), "", "", Cabinet("B36")}));
}

TEST_F(Jobs, SizesOneBitApartAreDifferentSizes) {
    // Corner widths 15 and the next float above 15 print alike but are two
    // doors and two fronts of their own, in both lists; a slab door of height
    // 0 is still listed, its height cell blank. vlwin325 saves neither: both
    // files are changed by hand.
    orbeny::CabinetFileRecord oc = OutsideCornerCabinet(17, 17, "L");
    oc.OcRightDoorWidth = std::nextafter(15.0f, 16.0f);
    const std::string oc6 = Save("OC6.CBD", oc);
    orbeny::CabinetFileRecord flat = BaseCabinet("S", 30, 1);
    flat.DoorHeight = 0;
    const std::string b4 = Save("B4.CBD", flat);
    const ProcessedJob job = Processed(ProcessJob({oc6, b4}, WorkedStandards(), {false, false, false}));
    ExpectLines(BuildCabinetPartsList(job).rows, {
        Cabinet("B0"),
        Wide(" 1", " 15", " 19 3/4 ", "DOOR"),
        Wide(" 1", " 15", " 19 3/4 ", "DOOR"),
        Wide(" 1", " 6 1/4 ", " 15", "FRONTS"),
        Wide(" 1", " 6 1/4 ", " 15", "FRONTS"),
        "", "",
        Cabinet("B30"),
        Wide(" 1", " 28", "", "DOORS"),
        Wide(" 1", " 6 1/4 ", " 28", "FRONTS"),
        "", "",
    });
    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 1", " 15", " 19 3/4 ", "SLAB DOORS"),
        Narrow(" 1", " 15", " 19 3/4 ", "SLAB DOORS"),
        Narrow(" 1", " 28", "", "SLAB DOORS"),
        "", "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 1", " 6 1/4 ", " 15", "SLAB FRONTS"),
        Narrow(" 1", " 6 1/4 ", " 15", "SLAB FRONTS"),
        Narrow(" 1", " 6 1/4 ", " 28", "SLAB FRONTS"),
        "",
    });
}

TEST_F(Jobs, CabinetListTextFile) {
    // SAVE AS TEXT of the per-cabinet list, byte for byte: K12 with slab
    // doors and fronts, job "JONES" centred after (80 - 5) / 2 = 37 blanks.
    const ProcessedJob job = Processed(ProcessJob({K12()}, WorkedStandards(), {false, false, true}));
    const std::string fixture = Blanks(37) + "JONES\n" +
        "    Date: 1/2/2027\n\n\n" +
        "     Quanity" + Blanks(21) + "Dimension" + Blanks(19) + "Item\n\n" +
        "      K12     \n" +
        Blanks(10) + "2" + Blanks(5) + "15" + Blanks(13) + "X" + Blanks(6) + "39 1/4" + Blanks(7) + "DOORS\n" +
        Blanks(10) + "1" + Blanks(5) + "6 1/4" + Blanks(10) + "X" + Blanks(6) + "15" + Blanks(11) + "FRONTS\n" +
        "\n\n\r\n";
    EXPECT_EQ(orbeny::MasterCutListTextFile("JONES", "1/2/2027", BuildCabinetPartsList(job).rows), fixture);
}
