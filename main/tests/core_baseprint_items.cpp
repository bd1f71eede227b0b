// The base cut-list printout: every item, written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/base/core/baseprintout.h"
#include "basecabinetdata.h"
#include "printitems_testing.h"

namespace vlwin {
namespace {

using printtest::Lines;

// Every test here starts from its own fresh copy of this input and changes what it needs, so no
// test sees another's changes. The line numbers that later tests look up rest on these values,
// above all on the two entries in lines and the short cabinet ID.
BasePrintInput Standard()
{
    BasePrintInput in;
    // The trailing blanks count in centring the title: Int((80 - 20) / 2) = 30, where the 13
    // visible characters alone would give 33.
    in.JobName = "SMITH KITCHEN       "; // 20 characters: from column 30
    in.CabinetType = orbeny::CabinetType::Standard;
    in.dateText = "12/17/26";
    // The shared standard cabinet, a few boxes changed so that each printed
    // value is told apart.
    in.boxes = basecabdata::StandardBoxes();
    in.boxes.CSWIDTH = " 2";
    in.boxes.APRONHGT = "99"; // the printout takes ApronHeight, not the box
    in.boxes.BRHGT = " 1.25";
    in.boxes.KICKHGT = " 4.5";
    // As with APRONHGT, 99 must not turn up in the printout: the drawer opening line has to show
    // DrawerOpeningHeight, 5.50.
    in.boxes.DOHGT = "99";
    in.boxes.DOOROVLY = " .375";
    in.boxes.CCDPTH = "0";
    in.ApronHeight = 1.75f;
    in.DrawerOpeningHeight = 5.5f;
    // The empty second entry must still print, as an empty text "[]", which differs from the plain
    // blank line "".
    in.lines = {"         2      23 1/4       X    33           Ends", ""};
    return in;
}

TEST(BasePrintout, StandardCabinetItemByItem)
{
    const std::vector<std::string> expected = {
        "portrait",
        "font COURIER NEW 12",
        "tab 30 [SMITH KITCHEN       ]",
        "",
        "tab 4 [Cabinet: ][B1]tab 62 [Date: ][12/17/26]",
        "",
        "",
        "tab 8 [Quanity]tab 28 [Dimension]tab 55 [Item]",
        "[         2      23 1/4       X    33           Ends]",
        "[]",
        "",
        "",
        "tab 11 [USER ENTERED CABINET DATA]",
        "",
        "tab 5 [Cabinet ID------------------:  ][B1]",
        "tab 5 [Cabinet Type----------------:  ][Standard Base]",
        "",
        "tab 5 [Cabinet Length--------------: ][ 36]",
        "tab 5 [Cabinet Height--------------: ][ 34.5]",
        "tab 5 [Cabinet Depth---------------: ][ 24]",
        "tab 5 [Number of Openings----------: ][ 2]",
        "tab 5 [Stile Width-----------------: ][ 1.5]",
        "tab 5 [Center Stile Width----------: ][ 2]",
        "tab 5 [Apron Height----------------: ]#1.75",
        "tab 5 [Bottom Rail Height----------: ][ 1.25]",
        "tab 5 [Toe Kick Height-------------: ][ 4.5]",
        "tab 5 [Drawer Opening Height-------: ]#5.50",
        "tab 5 [Box Material Thickness------: ][ .75]",
        "tab 5 [Door Overlay - Sides--------: ][ .375]",
        "enddoc",
    };
    EXPECT_EQ(Lines(BaseCutListPrintout(Standard())), expected);
}

TEST(BasePrintout, DataBlockByType)
{
    struct Case {
        const char* type;
        const char* printName;
        // Left empty for types whose labels match the standard cabinet's. The outside corner
        // prints the same boxes under other labels, so CABLGTH's 36 appears as the drawer
        // position.
        std::vector<std::string> firstInputs; // input lines 1, 3, 4, 6
        const char* last;                     // the last line before the end
    };
    const Case cases[] = {
        {"SS", "Standard Base Slide-in", {}, "tab 5 [Door Overlay - Sides--------: ][ .375]"},
        {"SC", "Standard Base Corner", {}, "tab 5 [Door Overlay - Sides--------: ][ .375]"},
        {"C", "Corner Base", {}, "tab 5 [Door Overlay - Sides--------: ][ .375]"},
        {"BE", "Blind-end Base", {}, "tab 5 [Corner Cabinet Depth--------: ][0]"},
        {"CBE", "Corner Blind-end Base", {}, "tab 5 [Corner Cabinet Depth--------: ][0]"},
        {"CB", "Corner Blind-end Base", {}, "tab 5 [Corner Cabinet Depth--------: ][0]"},
        {"OC",
         "Outside Corner Base",
         {"tab 5 [Drawer Position-------------: ][ 36]", "tab 5 [Left Depth------------------: ][ 24]",
          "tab 5 [Right Depth-----------------: ][ 2]", "tab 5 [Rail Height-----------------: ][ 2]"},
         "tab 5 [Door Overlay - Sides--------: ][ .375]"},
    };
    for (const Case& c : cases) {
        BasePrintInput in = Standard();
        // The boxes stay as they are, so a difference in the lines can come from the type alone.
        in.CabinetType = orbeny::ParseCabinetType(c.type);
        const std::vector<std::string> lines = Lines(BaseCutListPrintout(in));
        SCOPED_TRACE(c.type);
        // Stops the test before the fixed positions below could reach past the end of a short
        // printout.
        ASSERT_GE(lines.size(), 30u);
        EXPECT_EQ(lines[15], std::string("tab 5 [Cabinet Type----------------:  ][") + c.printName + "]");
        // The last entry is "enddoc", so the last line with data is the one before it.
        EXPECT_EQ(lines[lines.size() - 2], c.last);
        // The blind-end types add the corner depth after the door overlay, giving 30 + 1 = 31
        // lines.
        const bool cornerDepthLine = std::string(c.last).find("Corner Cabinet Depth") != std::string::npos;
        EXPECT_EQ(lines.size(), cornerDepthLine ? 31u : 30u);
        if (!c.firstInputs.empty()) {
            EXPECT_EQ(lines[17], c.firstInputs[0]);
            EXPECT_EQ(lines[19], c.firstInputs[1]);
            EXPECT_EQ(lines[20], c.firstInputs[2]);
            EXPECT_EQ(lines[22], c.firstInputs[3]);
        }
    }
}

TEST(BasePrintout, TitleColumnFollowsTheJobNameLength)
{
    struct Case {
        std::string job;
        int column;
    };
    // The column is Int((80 - length) / 2), with Int rounding down. For 81 characters that is
    // Int(-0.5) = -1, where a C++ integer division would give 0.
    const Case cases[] = {
        {"", 40},
        {"A", 39},               // Int(79 / 2)
        {std::string(80, 'J'), 0},
        {std::string(81, 'J'), -1}, // below 1: the printer starts at column 1
    };
    for (const Case& c : cases) {
        BasePrintInput in = Standard();
        in.JobName = c.job;
        // The raw items are read here because the column is wanted as a number. Items 0 and 1 are
        // the page direction and the font, so the title's tab is item 2 and its text item 3, even
        // for an empty name.
        const std::vector<orbeny::PrintItem> items = BaseCutListPrintout(in);
        ASSERT_GE(items.size(), 4u);
        EXPECT_EQ(items[2].kind, orbeny::PrintItem::Kind::Tab);
        EXPECT_EQ(items[2].column, c.column) << c.job.size();
        EXPECT_EQ(items[3].text, c.job);
    }
}

TEST(BasePrintout, EmptyListPrintsHeadingAndDataOnly)
{
    BasePrintInput in = Standard();
    in.lines.clear();
    const std::vector<std::string> lines = Lines(BaseCutListPrintout(in));
    EXPECT_EQ(lines[7], "tab 8 [Quanity]tab 28 [Dimension]tab 55 [Item]");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "tab 11 [USER ENTERED CABINET DATA]");
}

// The ID prints whole in the heading (its 50 characters end at column 62)
// and stays inside the entered data's block, continued under its start.
TEST(BasePrintout, LongIdStaysInsideTheDataBlock)
{
    struct Case {
        std::string id;
        std::vector<std::string> idLines;
    };
    // The value starts at column 36 and has 45 characters up to column 80. The first ID breaks at
    // a blank after 41 characters, since NORTH would end at 47, and that blank is dropped. The
    // second has no blank, so it is cut after exactly 45.
    const Case cases[] = {
        {"SINK BASE 36 WIDE TO THE RIGHT OF RANGE - NORTH K1",
         {"tab 5 [Cabinet ID------------------:  ][SINK BASE 36 WIDE TO THE RIGHT OF RANGE -]",
          "tab 36 [NORTH K1]"}},
        {"SINKBASE36-LEFTOFRANGE-NORTHWALL-KITCHEN-JOB2027K1",
         {"tab 5 [Cabinet ID------------------:  ][SINKBASE36-LEFTOFRANGE-NORTHWALL-KITCHEN-JOB2]",
          "tab 36 [027K1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BasePrintInput in = Standard();
        in.boxes.CABID = c.id;
        const std::vector<std::string> lines = Lines(BaseCutListPrintout(in));
        ASSERT_EQ(lines.size(), 31u);
        EXPECT_EQ(lines[4], "tab 4 [Cabinet: ][" + c.id + "]tab 62 [Date: ][12/17/26]");
        EXPECT_EQ(lines[13], "");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.begin() + 16), c.idLines);
        EXPECT_EQ(lines[16], "tab 5 [Cabinet Type----------------:  ][Standard Base]");
    }
}

} // namespace
} // namespace vlwin
