// The overhead cut-list printout: every item, written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/overhead/core/overheadprintout.h"
#include "overheadcabinetdata.h"
#include "printitems_testing.h"

namespace vlwin {
namespace {

using printtest::Lines;

// A blind end prints its corner depth after the door overlay, where the other types stop.
// Comparing the complete list means that an added, lost or reordered item fails the test, blank
// lines included.
TEST(OverheadPrintout, BlindEndItemByItem)
{
    OverheadInput in = ovhdcabdata::StandardCabinet("BE");
    in.JobName = "SMITH KITCHEN       "; // 20 characters: from column 30
    // A box text is printed exactly as it stands, so the leading blank has to reappear inside the
    // brackets as [ 48.5].
    in.boxes.CABLGTH = " 48.5";
    in.boxes.CCDPTH = "99";  // the printout takes OverheadCornerDepth
    in.boxes.TRHGT = "99";   // and the rail heights as the routines left them
    ConstructionStandards s = ovhdcabdata::OverheadStandards();
    // These values differ from the 99 in the boxes, so a printout that read the wrong source would
    // show 99 instead of 1.75 and 24.0.
    s.TopRailHeight = 1.75f;
    s.OverheadCornerDepth = 24;
    // The second list line is empty and must still be printed as an item of its own, [], which the
    // expected list keeps apart from the plain blank lines.
    const std::vector<std::string> lines = {
        "         2      11 1/4       X    30           Ends", ""};

    // Brackets hold texts and # marks numbers. The three numbers each fill four characters: 1.75,
    // 2.00 and 24.0.
    const std::vector<std::string> expected = {
        "portrait",
        "font COURIER NEW 12",
        "tab 30 [SMITH KITCHEN       ]",
        "",
        "tab 4 [Cabinet: ][W1]tab 62 [Date: ][12/17/2026]",
        "",
        "",
        "tab 8 [Quanity]tab 28 [Dimension]tab 55 [Item]",
        "[         2      11 1/4       X    30           Ends]",
        "[]",
        "",
        "",
        "tab 11 [USER ENTERED CABINET DATA]",
        "",
        "tab 5 [Cabinet ID------------------:  ][W1]",
        "tab 5 [Cabinet Type----------------:  ][Blind-end Overhead]",
        "",
        "tab 5 [Cabinet Length--------------: ][ 48.5]",
        "tab 5 [Cabinet Height--------------: ][ 30]",
        "tab 5 [Cabinet Depth---------------: ][ 12]",
        "tab 5 [Number of Openings----------: ][ 2]",
        "tab 5 [Stile Width-----------------: ][ 1.5]",
        "tab 5 [Center Stile Width----------: ][ 2]",
        "tab 5 [Top Rail Height-------------: ]#1.75",
        "tab 5 [Bottom Rail Height----------: ]#2.00",
        "tab 5 [Box Material Thickness------: ][ .75]",
        "tab 5 [Door Overlay - Sides--------: ][ .5]",
        "tab 5 [Corner Cabinet Depth--------: ]#24.0",
        "enddoc",
    };
    EXPECT_EQ(Lines(OverheadCutListPrintout(in, s, lines)), expected);
}

TEST(OverheadPrintout, OtherTypesEndWithTheDoorOverlay)
{
    const ConstructionStandards s = ovhdcabdata::OverheadStandards();
    for (const char* type : {"S", "SS", "SC", "C"}) {
        const std::vector<std::string> items =
            Lines(OverheadCutListPrintout(ovhdcabdata::StandardCabinet(type), s, {}));
        // size() is unsigned, so a shorter list would make size() - 2 wrap round. The assertion
        // stops the test before that index is used.
        ASSERT_GE(items.size(), 2u);
        // The last item is enddoc, so the one before it is the final data line. A corner depth
        // printed for these types would stand here instead.
        EXPECT_EQ(items[items.size() - 2], "tab 5 [Door Overlay - Sides--------: ][ .5]") << type;
        // No list lines: the heading is followed by the entered data.
        EXPECT_EQ(items[7], "tab 8 [Quanity]tab 28 [Dimension]tab 55 [Item]");
        // With two list lines this title is at index 12; with none it moves up to 10.
        EXPECT_EQ(items[10], "tab 11 [USER ENTERED CABINET DATA]");
    }
}

// The ID stays inside the entered data's block, continued under its start.
TEST(OverheadPrintout, LongIdStaysInsideTheDataBlock)
{
    struct Case {
        std::string id;
        std::vector<std::string> idLines;
    };
    // The text starts at column 36 and has room for 45 characters. The first ID breaks at the
    // blank after its 44th character and drops that blank; the second has no blank to break at and
    // is cut after exactly 45.
    const Case cases[] = {
        {"UPPER OVER THE FRIDGE 30 WIDE RIGHT OF RANGE NORTH",
         {"tab 5 [Cabinet ID------------------:  ][UPPER OVER THE FRIDGE 30 WIDE RIGHT OF RANGE]",
          "tab 36 [NORTH]"}},
        {"UPPER30-OVERFRIDGE-RIGHTOFRANGE-NORTHWALL-JOB27W12",
         {"tab 5 [Cabinet ID------------------:  ][UPPER30-OVERFRIDGE-RIGHTOFRANGE-NORTHWALL-JOB]",
          "tab 36 [27W12]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        OverheadInput in = ovhdcabdata::StandardCabinet("S");
        in.boxes.CABID = c.id;
        const std::vector<std::string> lines = Lines(OverheadCutListPrintout(in, ovhdcabdata::OverheadStandards(), {}));
        ASSERT_GE(lines.size(), 15u);
        // The heading carries the whole ID on one line; only the data block breaks it.
        EXPECT_EQ(lines[4], "tab 4 [Cabinet: ][" + c.id + "]tab 62 [Date: ][12/17/2026]");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.begin() + 14), c.idLines);
        // The continuation takes index 13, which pushes the cabinet type down to 14.
        EXPECT_EQ(lines[14], "tab 5 [Cabinet Type----------------:  ][Standard Overhead]");
    }
}

TEST(OverheadPrintout, PrintNames)
{
    EXPECT_EQ(OverheadPrintName(orbeny::CabinetType::Standard), "Standard Overhead");
    EXPECT_EQ(OverheadPrintName(orbeny::CabinetType::StandardSlideIn), "Standard Overhead Slide-in");
    EXPECT_EQ(OverheadPrintName(orbeny::CabinetType::StandardCorner), "Standard Overhead Corner");
    EXPECT_EQ(OverheadPrintName(orbeny::CabinetType::Corner), "Corner Overhead");
    EXPECT_EQ(OverheadPrintName(orbeny::CabinetType::BlindEnd), "Blind-end Overhead");
    // An outside corner has no print name, and the result is an empty text.
    EXPECT_EQ(OverheadPrintName(orbeny::CabinetType::OutsideCorner), "");
}

} // namespace
} // namespace vlwin
