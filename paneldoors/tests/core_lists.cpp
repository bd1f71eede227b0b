// The per-cabinet and master parts lists of whole jobs, and the master text
// file, against lists worked out by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/cutlisttext.h"
#include "paneldoors/core/cabinetlist.h"
#include "paneldoors/core/masterlist.h"
#include "paneldoors/tests/vevoratesting.h"

using namespace vevora;
using namespace vevoratest;

namespace {

using Lines = std::vector<std::string>;

// The cabinets of the jobs below (door standards: stile 2 1/4, rails 2 1/4
// and 2 1/2, centre stile 2, centre rail 2 1/2; fronts: stile and rails
// 2 1/4, centre members 2 1/2):
// B1  base: 2 doors 15 x 60, 2 drawer fronts 6 high
// SD1 stacked drawers 30 1/2 wide: top front 6, 3 fronts 16, bottom front 11
// OC1 outside corner: doors 15 and 30 1/2 wide, 30 high; fronts 6 high
// OC2 outside corner: doors 15 and 15 wide, 30 high; fronts 6 high
// W1  overhead: 2 doors 15 x 60 (saved with a drawer opening; no fronts)
// K12 additional doors: 2 doors 15 x 60, 1 front 6 x 15
class Jobs : public JobFolderTest {
protected:
    std::string B1() { return Save("B1.CBD", BaseCabinet("B1", "S", 2, 15, 60, 5, 6)); }
    std::string SD1() { return Save("SD1.CBD", StackedDrawer("SD1", 30.5f, 5, 6, 4, 16, 10, 11)); }
    std::string OC1() { return Save("OC1.CBD", OutsideCorner("OC1", 15, 30.5f, 30, 5, 6)); }
    std::string OC2() { return Save("OC2.cbd", OutsideCorner("OC2", 15, 15, 30, 5, 6)); }
    std::string W1() { return Save("W1.CBD", Overhead("W1", "S", 2, 15, 60)); }
    std::string K12() { return Save("K12.CDD", AdditionalDoor("K12", 2, 15, 60, 1, 6, 15)); }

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
        Processed(ProcessJob({B1(), SD1(), OC1(), W1(), K12(), OC2()}, WorkedStandards("R", "S"), {true, true, true}));

    // Two doors 15 x 60 "R": one centre rail each, panels in two.
    const Lines doors15x60 = {
        Wide(" 2", " 15", " 60", "DOORS"),
        Wide(" 4", " 2 1/4 ", " 60", "Stiles"),
        Wide(" 2", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 2", " 2 1/2 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 2", " 2 1/2 ", " 11 1/4 ", "Center Rails"),
        Wide(" 4", " 11 1/8 ", " 27", "Vevoras"),
        "",
    };
    const Lines b1 = Join({{Cabinet("B1")}, doors15x60, {
        Wide(" 2", " 6", " 15", "FRONTS"),
        Wide(" 4", " 2 1/4 ", " 2 1/4 ", "Stiles"),
        Wide(" 2", " 2 1/2 ", " 2 1/4 ", "Center Stiles"),
        Wide(" 2", " 2 1/4 ", " 15", "Top Rails"),
        Wide(" 2", " 2 1/4 ", " 15", "Bottom Rails"),
        Wide(" 4", " 2 1/8 ", " 4 5/8 ", "Vevoras"),
        "", "", "",
    }});
    const Lines sd1 = {
        Cabinet("SD1"),
        Wide(" 1", " 6", " 30 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 2 1/4 ", "Stiles"),
        Wide(" 2", " 2 1/2 ", " 2 1/4 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Bottom Rails"),
        Wide(" 3", " 2 1/8 ", " 7 5/8 ", "Vevoras"),
        "",
        Wide(" 3", " 16", " 30 1/2 ", "FRONTS"),
        Wide(" 6", " 2 1/4 ", " 12 1/4 ", "Stiles"),
        Wide(" 12", " 2 1/2 ", " 5 1/4 ", "Center Stiles"),
        Wide(" 3", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        Wide(" 3", " 2 1/4 ", " 30 1/2 ", "Bottom Rails"),
        Wide(" 3", " 2 1/2 ", " 26 3/4 ", "Center Rails"),
        Wide(" 18", " 5 1/8 ", " 7 5/8 ", "Vevoras"),
        "",
        Wide(" 1", " 11", " 30 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 7 1/4 ", "Stiles"),
        Wide(" 4", " 2 1/2 ", " 2 3/4 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Bottom Rails"),
        Wide(" 1", " 2 1/2 ", " 26 3/4 ", "Center Rails"),
        Wide(" 6", " 2 5/8 ", " 7 5/8 ", "Vevoras"),
        "", "", "",
    };
    // One front 6 x 15 with a centre stile.
    const Lines front6x15 = {
        Wide(" 1", " 6", " 15", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 2 1/4 ", "Stiles"),
        Wide(" 1", " 2 1/2 ", " 2 1/4 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 15", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 15", "Bottom Rails"),
        Wide(" 2", " 2 1/8 ", " 4 5/8 ", "Vevoras"),
        "",
    };
    // Doors of different widths: a block each.
    const Lines oc1 = Join({{
        Cabinet("OC1"),
        Wide(" 1", " 15", " 30", "DOOR"),
        Wide(" 2", " 2 1/4 ", " 30", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 1", " 2 1/2 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 1", " 11 1/8 ", " 25 7/8 ", "Vevoras"),
        "",
        Wide(" 1", " 30 1/2 ", " 30", "DOOR"),
        Wide(" 2", " 2 1/4 ", " 30", "Stiles"),
        Wide(" 1", " 2", " 26", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        Wide(" 1", " 2 1/2 ", " 26 3/4 ", "Bottom Rails"),
        Wide(" 2", " 12 5/8 ", " 25 7/8 ", "Vevoras"),
        ""}, front6x15, {
        Wide(" 1", " 6", " 30 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 2 1/4 ", "Stiles"),
        Wide(" 2", " 2 1/2 ", " 2 1/4 ", "Center Stiles"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Bottom Rails"),
        Wide(" 3", " 2 1/8 ", " 7 5/8 ", "Vevoras"),
        "", "", "",
    }});
    const Lines w1 = Join({{Cabinet("W1")}, doors15x60, {"", ""}});
    const Lines k12 = Join({{Title("K12", 8)}, doors15x60, front6x15, {"", ""}});
    // Equal doors and fronts: listed once, quantities doubled.
    const Lines oc2 = {
        Cabinet("OC2"),
        Wide(" 2", " 15", " 30", "DOORS"),
        Wide(" 4", " 2 1/4 ", " 30", "Stiles"),
        Wide(" 2", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 2", " 2 1/2 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 2", " 11 1/8 ", " 25 7/8 ", "Vevoras"),
        "",
        Wide(" 2", " 6", " 15", "FRONTS"),
        Wide(" 4", " 2 1/4 ", " 2 1/4 ", "Stiles"),
        Wide(" 2", " 2 1/2 ", " 2 1/4 ", "Center Stiles"),
        Wide(" 2", " 2 1/4 ", " 15", "Top Rails"),
        Wide(" 2", " 2 1/4 ", " 15", "Bottom Rails"),
        Wide(" 4", " 2 1/8 ", " 4 5/8 ", "Vevoras"),
        "", "", "",
    };
    const CabinetPartsList list = BuildCabinetPartsList(job);
    ExpectLines(list.rows, Join({b1, sd1, oc1, w1, k12, oc2}));
    EXPECT_EQ(list.firstRow, (std::vector<std::size_t>{0, 17, 43, 73, 83, 100}));
    EXPECT_EQ(list.endRow, (std::vector<std::size_t>{17, 43, 73, 83, 100, 116}));

    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 12", " 2 1/4 ", " 60", "Stiles"),
        Narrow(" 8", " 2 1/4 ", " 30", "Stiles"),
        "",
        Narrow(" 1", " 2", " 26", "Center Stiles"),
        "",
        Narrow(" 9", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Narrow(" 1", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        "",
        Narrow(" 9", " 2 1/2 ", " 11 1/4 ", "Bottom Rails"),
        Narrow(" 1", " 2 1/2 ", " 26 3/4 ", "Bottom Rails"),
        "",
        Narrow(" 6", " 2 1/2 ", " 11 1/4 ", "Center Rails"),
        "",
        Narrow(" 12", " 11 1/8 ", " 27", "Vevoras"),
        Narrow(" 3", " 11 1/8 ", " 25 7/8 ", "Vevoras"),
        Narrow(" 2", " 12 5/8 ", " 25 7/8 ", "Vevoras"),
        "",
        "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 16", " 2 1/4 ", " 2 1/4 ", "Stiles"),
        Narrow(" 6", " 2 1/4 ", " 12 1/4 ", "Stiles"),
        Narrow(" 2", " 2 1/4 ", " 7 1/4 ", "Stiles"),
        "",
        Narrow(" 10", " 2 1/2 ", " 2 1/4 ", "Center Stiles"),
        Narrow(" 12", " 2 1/2 ", " 5 1/4 ", "Center Stiles"),
        Narrow(" 4", " 2 1/2 ", " 2 3/4 ", "Center Stiles"),
        "",
        Narrow(" 6", " 2 1/4 ", " 15", "Top Rails"),
        Narrow(" 6", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        "",
        Narrow(" 6", " 2 1/4 ", " 15", "Bottom Rails"),
        Narrow(" 6", " 2 1/4 ", " 30 1/2 ", "Bottom Rails"),
        "",
        Narrow(" 4", " 2 1/2 ", " 26 3/4 ", "Center Rails"),
        "",
        Narrow(" 12", " 2 1/8 ", " 4 5/8 ", "Vevoras"),
        Narrow(" 6", " 2 1/8 ", " 7 5/8 ", "Vevoras"),
        Narrow(" 18", " 5 1/8 ", " 7 5/8 ", "Vevoras"),
        Narrow(" 6", " 2 5/8 ", " 7 5/8 ", "Vevoras"),
    });
}

// Panel doors "S" and panel fronts "R", no centre members.
TEST_F(Jobs, PanelJobWithoutCentring) {
    const ProcessedJob job =
        Processed(ProcessJob({SD1(), OC1(), B1()}, WorkedStandards("S", "R"), {true, true, false}));
    const CabinetPartsList list = BuildCabinetPartsList(job);
    ExpectLines(list.rows, {
        Cabinet("SD1"),
        Wide(" 1", " 6", " 30 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 6", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Bottom Rails"),
        Wide(" 1", " 2 1/8 ", " 26 5/8 ", "Vevoras"),
        "",
        Wide(" 3", " 16", " 30 1/2 ", "FRONTS"),
        Wide(" 6", " 2 1/4 ", " 16", "Stiles"),
        Wide(" 3", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        Wide(" 3", " 2 1/4 ", " 26 3/4 ", "Bottom Rails"),
        Wide(" 3", " 12 1/8 ", " 26 5/8 ", "Vevoras"),
        "",
        Wide(" 1", " 11", " 30 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 11", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Bottom Rails"),
        Wide(" 1", " 7 1/8 ", " 26 5/8 ", "Vevoras"),
        "", "", "",
        Cabinet("OC1"),
        Wide(" 1", " 15", " 30", "DOOR"),
        Wide(" 2", " 2 1/4 ", " 26", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 15", "Top Rails"),
        Wide(" 1", " 2 1/2 ", " 15", "Bottom Rails"),
        Wide(" 1", " 11 1/8 ", " 25 7/8 ", "Vevoras"),
        "",
        Wide(" 1", " 30 1/2 ", " 30", "DOOR"),
        Wide(" 2", " 2 1/4 ", " 26", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        Wide(" 1", " 2 1/2 ", " 30 1/2 ", "Bottom Rails"),
        Wide(" 1", " 26 5/8 ", " 25 7/8 ", "Vevoras"),
        "",
        Wide(" 1", " 6", " 15", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 6", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 1", " 2 1/8 ", " 11 1/8 ", "Vevoras"),
        "",
        Wide(" 1", " 6", " 30 1/2 ", "FRONTS"),
        Wide(" 2", " 2 1/4 ", " 6", "Stiles"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        Wide(" 1", " 2 1/4 ", " 26 3/4 ", "Bottom Rails"),
        Wide(" 1", " 2 1/8 ", " 26 5/8 ", "Vevoras"),
        "", "", "",
        Cabinet("B1"),
        Wide(" 2", " 15", " 60", "DOORS"),
        Wide(" 4", " 2 1/4 ", " 56", "Stiles"),
        Wide(" 2", " 2 1/4 ", " 15", "Top Rails"),
        Wide(" 2", " 2 1/2 ", " 15", "Bottom Rails"),
        Wide(" 2", " 11 1/8 ", " 55 7/8 ", "Vevoras"),
        "",
        Wide(" 2", " 6", " 15", "FRONTS"),
        Wide(" 4", " 2 1/4 ", " 6", "Stiles"),
        Wide(" 2", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        Wide(" 2", " 2 1/4 ", " 11 1/4 ", "Bottom Rails"),
        Wide(" 2", " 2 1/8 ", " 11 1/8 ", "Vevoras"),
        "", "", "",
    });
    EXPECT_EQ(list.firstRow, (std::vector<std::size_t>{0, 21, 48}));
    EXPECT_EQ(list.endRow, (std::vector<std::size_t>{21, 48, 63}));

    // No centre members anywhere: their rows are missing, their empty rows stay.
    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 4", " 2 1/4 ", " 26", "Stiles"),
        Narrow(" 4", " 2 1/4 ", " 56", "Stiles"),
        "",
        "",
        Narrow(" 3", " 2 1/4 ", " 15", "Top Rails"),
        Narrow(" 1", " 2 1/4 ", " 30 1/2 ", "Top Rails"),
        "",
        Narrow(" 3", " 2 1/2 ", " 15", "Bottom Rails"),
        Narrow(" 1", " 2 1/2 ", " 30 1/2 ", "Bottom Rails"),
        "",
        "",
        Narrow(" 1", " 11 1/8 ", " 25 7/8 ", "Vevoras"),
        Narrow(" 1", " 26 5/8 ", " 25 7/8 ", "Vevoras"),
        Narrow(" 2", " 11 1/8 ", " 55 7/8 ", "Vevoras"),
        "",
        "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 10", " 2 1/4 ", " 6", "Stiles"),
        Narrow(" 6", " 2 1/4 ", " 16", "Stiles"),
        Narrow(" 2", " 2 1/4 ", " 11", "Stiles"),
        "",
        "",
        Narrow(" 6", " 2 1/4 ", " 26 3/4 ", "Top Rails"),
        Narrow(" 3", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        "",
        Narrow(" 6", " 2 1/4 ", " 26 3/4 ", "Bottom Rails"),
        Narrow(" 3", " 2 1/4 ", " 11 1/4 ", "Bottom Rails"),
        "",
        "",
        Narrow(" 2", " 2 1/8 ", " 26 5/8 ", "Vevoras"),
        Narrow(" 3", " 12 1/8 ", " 26 5/8 ", "Vevoras"),
        Narrow(" 1", " 7 1/8 ", " 26 5/8 ", "Vevoras"),
        Narrow(" 3", " 2 1/8 ", " 11 1/8 ", "Vevoras"),
    });
}

// Slab doors and fronts; the first entry is an outside corner, which seeds
// the slab door list with its left door.
TEST_F(Jobs, SlabJobAndItsTextFile) {
    const ProcessedJob job = Processed(
        ProcessJob({OC1(), B1(), SD1(), W1(), K12(), OC2()}, WorkedStandards(), {false, false, true}));
    const CabinetPartsList list = BuildCabinetPartsList(job);
    ExpectLines(list.rows, {
        Cabinet("OC1"),
        Wide(" 1", " 15", " 30", "DOOR"),
        Wide(" 1", " 30 1/2 ", " 30", "DOOR"),
        Wide(" 1", " 6", " 15", "FRONTS"),
        Wide(" 1", " 6", " 30 1/2 ", "FRONTS"),
        "", "",
        Cabinet("B1"),
        Wide(" 2", " 15", " 60", "DOORS"),
        Wide(" 2", " 6", " 15", "FRONTS"),
        "", "",
        Cabinet("SD1"),
        Wide(" 1", " 6", " 30 1/2 ", "FRONTS"),
        Wide(" 3", " 16", " 30 1/2 ", "FRONTS"),
        Wide(" 1", " 11", " 30 1/2 ", "FRONTS"),
        "", "",
        Cabinet("W1"),
        Wide(" 2", " 15", " 60", "DOORS"),
        "", "",
        Title("K12", 8),
        Wide(" 2", " 15", " 60", "DOORS"),
        Wide(" 1", " 6", " 15", "FRONTS"),
        "", "",
        Cabinet("OC2"),
        Wide(" 2", " 15", " 30", "DOORS"),
        Wide(" 2", " 6", " 15", "FRONTS"),
        "", "",
    });
    EXPECT_EQ(list.firstRow, (std::vector<std::size_t>{0, 7, 12, 18, 22, 27}));
    EXPECT_EQ(list.endRow, (std::vector<std::size_t>{7, 12, 18, 22, 27, 32}));

    const Lines master = BuildMasterPartsList(job);
    ExpectLines(master, {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 3", " 15", " 30", "SLAB DOORS"),
        Narrow(" 1", " 30 1/2 ", " 30", "SLAB DOORS"),
        Narrow(" 6", " 15", " 60", "SLAB DOORS"),
        "", "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 6", " 6", " 15", "SLAB FRONTS"),
        Narrow(" 2", " 6", " 30 1/2 ", "SLAB FRONTS"),
        Narrow(" 3", " 16", " 30 1/2 ", "SLAB FRONTS"),
        Narrow(" 1", " 11", " 30 1/2 ", "SLAB FRONTS"),
        "",
    });

    // The file SAVE AS TEXT writes, byte for byte.
    const std::string fixture = Blanks(33) + "SMITH KITCHEN\n" +
        "    Date: 3/14/2027\n\n\n" +
        "     Quanity" + Blanks(21) + "Dimension" + Blanks(19) + "Item\n\n" +
        "      DOOR PARTS MASTER LIST\n" +
        Blanks(10) + "3" + Blanks(5) + "15" + Blanks(11) + "X" + Blanks(4) + "30" + Blanks(11) + "SLAB DOORS\n" +
        Blanks(10) + "1" + Blanks(5) + "30 1/2" + Blanks(7) + "X" + Blanks(4) + "30" + Blanks(11) + "SLAB DOORS\n" +
        Blanks(10) + "6" + Blanks(5) + "15" + Blanks(11) + "X" + Blanks(4) + "60" + Blanks(11) + "SLAB DOORS\n" +
        "\n\n\n" +
        "      DRAWER FRONT PARTS MASTER LIST\n" +
        Blanks(10) + "6" + Blanks(5) + "6" + Blanks(12) + "X" + Blanks(4) + "15" + Blanks(11) + "SLAB FRONTS\n" +
        Blanks(10) + "2" + Blanks(5) + "6" + Blanks(12) + "X" + Blanks(4) + "30 1/2" + Blanks(7) + "SLAB FRONTS\n" +
        Blanks(10) + "3" + Blanks(5) + "16" + Blanks(11) + "X" + Blanks(4) + "30 1/2" + Blanks(7) + "SLAB FRONTS\n" +
        Blanks(10) + "1" + Blanks(5) + "11" + Blanks(11) + "X" + Blanks(4) + "30 1/2" + Blanks(7) + "SLAB FRONTS\n" +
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
    const ProcessedJob panels = Processed(ProcessJob({SD1()}, WorkedStandards(), {true, false, false}));
    const Lines master = BuildMasterPartsList(panels);
    ASSERT_EQ(master.size(), 13u);
    EXPECT_EQ(Lines(master.begin(), master.begin() + 10),
              (Lines{"      DOOR PARTS MASTER LIST", "", "", "", "", "", "", "",
                     "      DRAWER FRONT PARTS MASTER LIST", Narrow(" 1", " 6", " 30 1/2 ", "SLAB FRONTS")}));
    EXPECT_EQ(master.back(), "");

    // An overhead cabinet alone: no drawer fronts.
    const ProcessedJob overhead = Processed(ProcessJob({W1()}, WorkedStandards(), {false, true, false}));
    EXPECT_EQ(BuildMasterPartsList(overhead),
              (Lines{"      DOOR PARTS MASTER LIST", Narrow(" 2", " 15", " 60", "SLAB DOORS"), "", "", "",
                     "      DRAWER FRONT PARTS MASTER LIST", "", "", "", "", ""}));
}

TEST_F(Jobs, StandardWidthsOfZeroArePrinted) {
    PanelDoorStandards st = WorkedStandards();
    st.DoorCenterStileWidth = 0;  // centring off: doors still panel doors
    const ProcessedJob job = Processed(ProcessJob({B1()}, st, {true, false, true}));
    const Lines rows = BuildCabinetPartsList(job).rows;
    EXPECT_EQ(rows.at(2), Wide(" 4", " 2 1/4 ", " 60", "Stiles"));
    EXPECT_EQ(MakeWidthTexts(st).doors.centerStile, " 0");
}

TEST_F(Jobs, OutsideCornerDoorsAlwaysReachTheSlabList) {
    // A left door of width 0 still lets the right door count; the zero-width
    // row is never printed.
    const std::string oc = Save("OC3.CBD", OutsideCorner("OC3", 0, 18, 30, 0, 0));
    const ProcessedJob job = Processed(ProcessJob({B1(), oc}, WorkedStandards(), {false, false, false}));
    const Lines master = BuildMasterPartsList(job);
    EXPECT_EQ(Lines(master.begin(), master.begin() + 4),
              (Lines{"      DOOR PARTS MASTER LIST", Narrow(" 2", " 15", " 60", "SLAB DOORS"),
                     Narrow(" 1", " 18", " 30", "SLAB DOORS"), ""}));
}

TEST_F(Jobs, CabinetsWithoutADoorOverlayHaveNoDoors) {
    // As vlwin325 and Tallycut list them: no doors, the drawer fronts stay.
    orbeny::CabinetFileRecord base = BaseCabinet("B0", "S", 2, 15, 60, 5, 6);
    base.DoorOverlaySides = 0;
    orbeny::CabinetFileRecord corner = OutsideCorner("OC0", 15, 30.5f, 30, 5, 6);
    corner.DoorOverlaySides = 0;
    const std::vector<std::string> lines = {Save("B0.CBD", base), Save("OC0.CBD", corner)};
    const Lines perCabinet = {
        Cabinet("B0"), Wide(" 2", " 6", " 15", "FRONTS"), "", "",
        Cabinet("OC0"), Wide(" 1", " 6", " 15", "FRONTS"), Wide(" 1", " 6", " 30 1/2 ", "FRONTS"), "", "",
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
        Narrow(" 3", " 6", " 15", "SLAB FRONTS"),
        Narrow(" 1", " 6", " 30 1/2 ", "SLAB FRONTS"),
        "",
    });
}

TEST_F(Jobs, CornerFrontsWithoutAFrontHeight) {
    // Outside corners saved with a drawer opening but a drawer-front height
    // of 0: with panel fronts their fronts are listed, but never sized, so
    // every part value is blank. Two equal fronts are listed once with
    // doubled quantities, written as whole numbers even when they are 0.
    const std::string equal = Save("OC4.CBD", OutsideCorner("OC4", 15, 15, 30, 5, 0));
    const std::string differ = Save("OC5.CBD", OutsideCorner("OC5", 15, 12, 30, 5, 0));
    const ProcessedJob job = Processed(ProcessJob({equal, differ}, WorkedStandards(), {false, true, false}));
    ExpectLines(BuildCabinetPartsList(job).rows, {
        Cabinet("OC4"),
        Wide(" 2", " 15", " 30", "DOORS"),
        Wide(" 2", "", " 15", "FRONTS"),
        Wide(" 4", " 2 1/4 ", "", "Stiles"),
        Wide(" 0", " 2 1/4 ", "", "Top Rails"),
        Wide(" 0", " 2 1/4 ", "", "Bottom Rails"),
        Wide(" 0", "", "", "Vevoras"),
        "", "", "",
        Cabinet("OC5"),
        Wide(" 1", " 15", " 30", "DOOR"),
        Wide(" 1", " 12", " 30", "DOOR"),
        Wide(" 1", "", " 15", "FRONTS"),
        Wide("", " 2 1/4 ", "", "Stiles"),
        Wide("", " 2 1/4 ", "", "Top Rails"),
        Wide("", " 2 1/4 ", "", "Bottom Rails"),
        Wide("", "", "", "Vevoras"),
        "",
        Wide(" 1", "", " 12", "FRONTS"),
        Wide("", " 2 1/4 ", "", "Stiles"),
        Wide("", " 2 1/4 ", "", "Top Rails"),
        Wide("", " 2 1/4 ", "", "Bottom Rails"),
        Wide("", "", "", "Vevoras"),
        "", "", "",
    });
}

TEST_F(Jobs, SlabFrontsAreSeededFromTheFirstGroupThatHasFronts) {
    // SD2 has no top drawer, so its remaining drawers (3 of 16) seed row 0;
    // its top group, none of 6 x 30 1/2, takes row 1 with quantity 0, its
    // bottom drawer row 2. SD1's top front then counts in row 1, after the
    // remaining drawers.
    const std::string sd2 = Save("SD2.CBD", StackedDrawer("SD2", 30.5f, 0, 6, 4, 16, 10, 11));
    const ProcessedJob job = Processed(ProcessJob({sd2, SD1()}, WorkedStandards(), {false, false, false}));
    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        "", "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 6", " 16", " 30 1/2 ", "SLAB FRONTS"),
        Narrow(" 1", " 6", " 30 1/2 ", "SLAB FRONTS"),
        Narrow(" 2", " 11", " 30 1/2 ", "SLAB FRONTS"),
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
    // B0 has no openings, but its door group is sized (quantities 0, lengths
    // of a 15 x 30 door) and takes the first rows; B3's one door 15 x 30 then
    // counts there, ahead of B2's doors 15 x 60, which came first with a
    // quantity. Panel doors "R", manual; no drawer fronts.
    const std::string b0 = Save("B0.CBD", BaseCabinet("B0", "S", 0, 15, 30, 0, 0));
    const std::string b2 = Save("B2.CBD", BaseCabinet("B2", "S", 2, 15, 60, 0, 0));
    const std::string b3 = Save("B3.CBD", BaseCabinet("B3", "S", 1, 15, 30, 0, 0));
    const ProcessedJob job = Processed(ProcessJob({b0, b2, b3}, WorkedStandards(), {true, false, false}));
    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 2", " 2 1/4 ", " 30", "Stiles"),
        Narrow(" 4", " 2 1/4 ", " 60", "Stiles"),
        "",
        "",
        Narrow(" 3", " 2 1/4 ", " 11 1/4 ", "Top Rails"),
        "",
        Narrow(" 3", " 2 1/2 ", " 11 1/4 ", "Bottom Rails"),
        "",
        "",
        Narrow(" 1", " 11 1/8 ", " 25 7/8 ", "Vevoras"),
        Narrow(" 2", " 11 1/8 ", " 55 7/8 ", "Vevoras"),
        "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        "",
    });
    // B0 lists no door rows.
    const Lines rows = BuildCabinetPartsList(job).rows;
    EXPECT_EQ(Lines(rows.begin(), rows.begin() + 4), (Lines{Cabinet("B0"), "", "", Cabinet("B2")}));
}

TEST_F(Jobs, SizesOneBitApartAreDifferentSizes) {
    // Corner widths 15 and the next float above 15 print alike but are two
    // doors and two fronts of their own, in both lists; a slab door of height
    // 0 is still listed, its height cell blank.
    orbeny::CabinetFileRecord oc = OutsideCorner("OC6", 15, std::nextafter(15.0f, 16.0f), 30, 5, 6);
    const std::string oc6 = Save("OC6.CBD", oc);
    const std::string flat = Save("B4.CBD", BaseCabinet("B4", "S", 1, 12, 0, 0, 0));
    const ProcessedJob job = Processed(ProcessJob({oc6, flat}, WorkedStandards(), {false, false, false}));
    ExpectLines(BuildCabinetPartsList(job).rows, {
        Cabinet("OC6"),
        Wide(" 1", " 15", " 30", "DOOR"),
        Wide(" 1", " 15", " 30", "DOOR"),
        Wide(" 1", " 6", " 15", "FRONTS"),
        Wide(" 1", " 6", " 15", "FRONTS"),
        "", "",
        Cabinet("B4"),
        Wide(" 1", " 12", "", "DOORS"),
        "", "",
    });
    ExpectLines(BuildMasterPartsList(job), {
        "      DOOR PARTS MASTER LIST",
        Narrow(" 1", " 15", " 30", "SLAB DOORS"),
        Narrow(" 1", " 15", " 30", "SLAB DOORS"),
        Narrow(" 1", " 12", "", "SLAB DOORS"),
        "", "", "",
        "      DRAWER FRONT PARTS MASTER LIST",
        Narrow(" 1", " 6", " 15", "SLAB FRONTS"),
        Narrow(" 1", " 6", " 15", "SLAB FRONTS"),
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
        Blanks(10) + "2" + Blanks(5) + "15" + Blanks(13) + "X" + Blanks(6) + "60" + Blanks(11) + "DOORS\n" +
        Blanks(10) + "1" + Blanks(5) + "6" + Blanks(14) + "X" + Blanks(6) + "15" + Blanks(11) + "FRONTS\n" +
        "\n\n\r\n";
    EXPECT_EQ(orbeny::MasterCutListTextFile("JONES", "1/2/2027", BuildCabinetPartsList(job).rows), fixture);
}
