// The rules around the elevation drawings: refusals, the scale on both
// targets, the printed header's columns, the mirror symmetry of the corner
// and blind-end versions, and drawings that cannot be made.

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>

#include "elevation_testing.h"

namespace vlwin {
namespace {

using elevtest::Draw;
using elevtest::OnlyLines;
using elevtest::Printer;
using elevtest::Refuse;
using elevtest::Screen;
using elevtest::SmallCabinet;

// Exactly one placement box is ticked, the right one unless told otherwise, so that the corner and
// blind-end types get past the placement refusal and a test reaches the rule it is about.
ElevationInput Placed(const std::string& type, bool right = true)
{
    auto in = SmallCabinet(type);
    in.LEFTCHECK = !right;
    in.RIGHTCHECK = right;
    return in;
}

// Variables and work values left by an earlier drawing: a refusal must keep them.
struct Earlier {
    ElevationVariables vars;
    BaseWorkValues work;
    // Each seed differs from what drawing the small cabinet at the right would store (scale 6,
    // FrameLeft 192, stile 12 wide, Right), so a value written before the refusal shows up in
    // expectUnchanged. A field added here must be checked there too. 7.25 is exact in a single, so
    // it can be compared with plain equality.
    Earlier()
    {
        vars.ElevationScale = 3;
        vars.FrameLeft = 11;
        vars.StileDrawWidth = 22;
        vars.ElevationPlacement = orbeny::Side::Left;
        work.DoorOpeningWidth = 7.25f;
    }
    void expectUnchanged() const
    {
        EXPECT_EQ(vars.ElevationScale, 3);
        EXPECT_EQ(vars.FrameLeft, 11.0f);
        EXPECT_EQ(vars.StileDrawWidth, 22.0f);
        EXPECT_EQ(vars.ElevationPlacement, orbeny::Side::Left);
        EXPECT_EQ(work.DoorOpeningWidth, 7.25f);
    }
};

// The count is judged by its value, not by whether the box is filled: a blank, zeros in several
// spellings, a lone point or minus and plain letters all get the same message. The placement is
// ticked throughout, so the corner and blind-end types cannot be refused for that instead.
TEST(ElevationChecks, NoOpeningsIsRefusedAsANumber)
{
    for (const char* type : {"S", "SS", "SC", "C", "BE", "CBE"}) {
        for (const char* text : {"", "0", " 0 ", "00", "0.0", ".", "-", "abc"}) {
            SCOPED_TRACE(std::string(type) + " NUMOPENS '" + text + "'");
            auto in = Placed(type);
            in.boxes.NUMOPENS = text;
            Earlier e;
            const Refusal f = Refuse(in, Screen(), e.vars, e.work);
            EXPECT_EQ(f.title, "DATA ERROR");
            EXPECT_EQ(f.text, "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.");
            EXPECT_EQ(f.focusBox, "NUMOPENS");
            e.expectUnchanged();
        }
    }
}

TEST(ElevationChecks, OpeningsAreCheckedBeforePlacement)
{
    // Neither placement box is ticked here, so this cabinet breaks both rules at once; the box
    // that gets the focus tells which rule was looked at first.
    auto in = SmallCabinet("C");
    in.boxes.NUMOPENS = "0";
    Earlier e;
    EXPECT_EQ(Refuse(in, Screen(), e.vars, e.work).focusBox, "NUMOPENS");
}

TEST(ElevationChecks, CornerAndBlindEndNeedAPlacement)
{
    // "CB", the code a saved corner/blind-end cabinet comes back with, must be refused just as
    // "CBE" is.
    for (const char* type : {"C", "BE", "CBE", "CB"}) {
        SCOPED_TRACE(type);
        Earlier e;
        const Refusal f = Refuse(SmallCabinet(type), Screen(), e.vars, e.work);
        EXPECT_EQ(f.title, "CORNER/BLIND-END PLACEMENT ERROR");
        EXPECT_EQ(f.text, "YOU MUST CHECK LEFT OR RIGHT TO VIEW ELEVATION.");
        EXPECT_EQ(f.focusBox, "LEFTCHECK");
        e.expectUnchanged();
    }
}

TEST(ElevationChecks, BothPlacementsTickedMeansRight)
{
    auto both = Placed("C");
    // Placed has already ticked the right box; this adds the left one. The drawing is then
    // compared whole with the right-hand one, since a stored placement of Right alone would not
    // show that the lines follow it.
    both.LEFTCHECK = true;
    const auto d = Draw(both, Screen());
    EXPECT_EQ(d.vars.ElevationPlacement, orbeny::Side::Right);
    EXPECT_EQ(d.elevation.ops, Draw(Placed("C", true), Screen()).elevation.ops);
}

TEST(ElevationChecks, StandardTypeKeepsThePlacementItHad)
{
    // The variables belong to the caller and live on from one drawing to the next, so
    // DrawBaseElevation is called directly here: Draw takes no variables to start from. The
    // assertion that a drawing came back matters, because a refusal would also leave the placement
    // alone and the test would pass for the wrong reason.
    ElevationVariables vars;
    vars.ElevationPlacement = orbeny::Side::Left;
    BaseWorkValues work;
    ASSERT_TRUE(std::holds_alternative<BaseElevation>(
        DrawBaseElevation(SmallCabinet("S"), vars, work, Screen())));
    EXPECT_EQ(vars.ElevationPlacement, orbeny::Side::Left);
}

TEST(ElevationChecks, OutsideCornerNeedsADrawerPositionNotOpenings)
{
    // For "OC" two boxes change their meaning: NUMOPENS holds the right side depth and CABLGTH the
    // drawer position. A blank NUMOPENS is therefore no missing count, and both faces still get
    // their 12 lines.
    auto in = SmallCabinet("OC");
    in.boxes.NUMOPENS = "";
    EXPECT_EQ(OnlyLines(Draw(in, Screen()).elevation.ops).size(), 24u);

    // NUMOPENS is still blank at this point; the refusal names CABLGTH, so the drawer position is
    // what stops the drawing.
    in.boxes.CABLGTH = "";
    Earlier e;
    const Refusal f = Refuse(in, Screen(), e.vars, e.work);
    EXPECT_EQ(f.title, "DATA ERROR");
    EXPECT_EQ(f.text, "YOU MUST CHOOSE A DRAWER POSITION (L/R).");
    EXPECT_EQ(f.focusBox, "CABLGTH");
    e.expectUnchanged();
}

TEST(ElevationChecks, OutsideCornerLeavesTheDoorOpeningWidthAndTheFrame)
{
    // Six different seeds, so that a value stored in the wrong field shows as well. The outside
    // corner keeps its sizes in LeftSideDrawDepth and RightSideDrawDepth instead. The same
    // variables go through both targets, so the printer drawing also starts from what the screen
    // drawing left.
    ElevationVariables vars;
    vars.FrameLeft = 11;
    vars.FrameTop = 12;
    vars.FrameRight = 13;
    vars.FrameBottom = 14;
    vars.FrameDrawWidth = 15;
    vars.DoorOpeningDrawWidth = 16;
    BaseWorkValues work;
    work.DoorOpeningWidth = 7.25f;
    for (const auto& target : {Screen(), Printer()}) {
        ASSERT_TRUE(std::holds_alternative<BaseElevation>(
            DrawBaseElevation(SmallCabinet("OC"), vars, work, target)));
        EXPECT_EQ(work.DoorOpeningWidth, 7.25f);
        EXPECT_EQ(vars.FrameLeft, 11.0f);
        EXPECT_EQ(vars.FrameTop, 12.0f);
        EXPECT_EQ(vars.FrameRight, 13.0f);
        EXPECT_EQ(vars.FrameBottom, 14.0f);
        EXPECT_EQ(vars.FrameDrawWidth, 15.0f);
        EXPECT_EQ(vars.DoorOpeningDrawWidth, 16.0f);
    }
}

TEST(ElevationChecks, NothingIsDrawnFromAnInfiniteValue)
{
    const std::string huge = "1" + std::string(40, '0'); // beyond any single
    // This is 1e-51, which is greater than zero and so passes the check on the number of openings.
    // Dividing the width left for the doors by it gives a result far beyond the largest single,
    // about 3.4e38.
    const std::string tiny = "." + std::string(50, '0') + "1";
    // The focus goes to the box whose value is at fault, and stays empty when none can be named.
    // The last case shows the difference: 2e38 fits in a single, but a cabinet longer than 73 is
    // drawn on the screen at scale 3, and 6e38 no longer fits.
    const struct {
        const char* type;
        const char* box;
        std::string text;
        const char* focus;
    } cases[] = {
        {"S", "CABLGTH", huge, "CABLGTH"},
        {"BE", "CCDPTH", huge, "CCDPTH"},
        {"OC", "CABHGT", huge, "CABHGT"},
        {"OC", "NUMOPENS", huge, "NUMOPENS"},
        {"C", "NUMOPENS", "40000", "NUMOPENS"}, // past the 16-bit counters
        {"S", "NUMOPENS", tiny, "NUMOPENS"},    // a door opening no single holds
        {"S", "CABLGTH", "2" + std::string(38, '0'), ""}, // a single, but not once scaled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.box + " " + c.text);
        auto in = Placed(c.type);
        // A reference into the input, so the assignment below changes the cabinet itself. Any name
        // not listed ends at NUMOPENS; a case for another box needs its own branch here.
        std::string& box = std::string(c.box) == "CABLGTH"    ? in.boxes.CABLGTH
                           : std::string(c.box) == "CCDPTH"   ? in.boxes.CCDPTH
                           : std::string(c.box) == "CABHGT"   ? in.boxes.CABHGT
                                                              : in.boxes.NUMOPENS;
        box = c.text;
        for (const auto& target : {Screen(), Printer()}) {
            Earlier e;
            const Refusal f = Refuse(in, target, e.vars, e.work);
            EXPECT_EQ(f.title, "DATA ERROR");
            EXPECT_EQ(f.text, "A DIMENSION OR STANDARD IS TOO LARGE TO BE DRAWN.");
            EXPECT_EQ(f.focusBox, c.focus);
            e.expectUnchanged();
        }
    }

    // The apron height is a standard and not one of the entered boxes, so there is no box to send
    // the user to and the focus stays empty.
    auto in = SmallCabinet("S");
    in.ApronHeight = std::numeric_limits<float>::infinity();
    Earlier e;
    EXPECT_EQ(Refuse(in, Screen(), e.vars, e.work).focusBox, "");
    e.expectUnchanged();
}

// The text is what CCDPTH is to show after the drawing. The blind ends take the corner cabinet's
// depth from that box, so an empty text leaves the entry standing, while "0" overwrites it for the
// other types.
TEST(ElevationChecks, CornerDepthBoxShowsZeroExceptForBlindEnds)
{
    for (const char* type : {"S", "SS", "SC", "C", "OC"})
        EXPECT_EQ(Draw(Placed(type), Screen()).elevation.cornerDepthText, "0") << type;
    for (const char* type : {"BE", "CBE"})
        EXPECT_EQ(Draw(Placed(type), Screen()).elevation.cornerDepthText, "") << type;
}

TEST(ElevationChecks, HandOverCaptions)
{
    auto in = SmallCabinet("S");
    // Two blanks on each side tell the trimmed caption apart from the printed title, which counts
    // them when it is centred: 2 + 5 + 2 = 9.
    in.JobName = "  SMITH  ";
    const auto d = Draw(in, Printer());
    EXPECT_EQ(d.elevation.jobNameCaption, "SMITH");
    EXPECT_EQ(d.elevation.cabinetIdCaption, "B1");
    EXPECT_EQ(d.elevation.dateCaption, "12/17/2026");
    // The printed title is the stored name, blanks and all: 9 characters, (102 - 9) / 2 = 46.5 -> 46.
    EXPECT_EQ(d.elevation.ops.front(), DrawOp::MakeText(0, 46, "  SMITH  "));
}

// ---- scale ----

static_assert(std::is_same_v<decltype(ElevationVariables::ElevationScale), std::int16_t>,
              "the scale is a 16-bit whole number");

// One row of the scale table. The width is the printer's ScaleWidth and is not used for the
// screen, where the rows give 0.
struct ScaleCase {
    const char* type;
    bool printer;
    double width;
    const char* H;
    const char* L;   // "OC": the left side depth (CABDPTH)
    const char* RSD; // "OC" only
    int scale;
};

TEST(ElevationScale, ByTargetAndSize)
{
    // The printer scale is rounded before it is reduced, and then rounded again. The row 6534 with
    // length 121 depends on this: 49.5 becomes 50, three quarters of it is 37.5, and that rounds
    // to 38; reducing 49.5 directly would give 37.125 and so 37. Sizes of exactly 60, 73, 72 and
    // 120 stand in the table to hold the limits as strict.
    const ScaleCase cases[] = {
        // Screen: 6, or 3 above 60 high or 73 long (strict).
        {"S", false, 0, "60", "73", "", 6},
        {"S", false, 0, "60.01", "36", "", 3},
        {"S", false, 0, "34.5", "73.5", "", 3},
        {"BE", false, 0, "34.5", "73.5", "", 3},
        // Printer: ScaleWidth / 132 rounded, halves to even; three quarters
        // above 72 high or 120 long.
        {"S", true, 6336, "34.5", "36", "", 48},
        {"S", true, 6336, "72", "120", "", 48},
        {"S", true, 6336, "34.5", "121", "", 36},
        {"C", true, 6336, "72.5", "36", "", 36},
        {"S", true, 6402, "34.5", "36", "", 48}, // 48.5
        {"S", true, 6534, "34.5", "36", "", 50}, // 49.5
        {"S", true, 6534, "34.5", "121", "", 38}, // 37.5
        {"S", true, 6072, "34.5", "121", "", 34}, // 46 -> 34.5
        // Outside corner, screen: the height and the left side depth only.
        {"OC", false, 0, "60", "40", "90", 6},
        {"OC", false, 0, "60.5", "24", "36", 3},
        {"OC", false, 0, "34.5", "40.5", "36", 3},
        // Outside corner, printer: above 72 high or a side deeper than 60.
        {"OC", true, 3300, "34.5", "24", "36", 25},
        {"OC", true, 3300, "72", "60", "60", 25},
        {"OC", true, 3300, "80", "24", "36", 19}, // 18.75
        {"OC", true, 3300, "34.5", "61", "36", 19},
        {"OC", true, 3300, "34.5", "24", "61", 19},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.printer ? " printer " : " screen ") + "H " + c.H
                     + " L/LSD " + c.L + " RSD " + c.RSD);
        auto in = Placed(c.type);
        in.boxes.CABHGT = c.H;
        // The outside corner reads its two side depths from CABDPTH and NUMOPENS. CABLGTH is left
        // alone because it holds the drawer position, and a length written there would replace it.
        if (std::string(c.type) == "OC") {
            in.boxes.CABDPTH = c.L;
            in.boxes.NUMOPENS = c.RSD;
        } else {
            in.boxes.CABLGTH = c.L;
        }
        const auto target = c.printer ? Printer(c.width, 4800) : Screen();
        EXPECT_EQ(Draw(in, target).vars.ElevationScale, c.scale);
    }
}

TEST(ElevationScale, LargeCabinetOnScreenAtThreeUnitsPerInch)
{
    // 80 is above the limit of 73, so the scale drops from 6 to 3: 80 x 3 = 240 wide and 34.5 x 3
    // = 103.5 high. The top edge then runs from 300 - 120 = 180 to 420, at 172 - 51.75 = 120.25.
    auto in = SmallCabinet("S");
    in.boxes.CABLGTH = "80";
    const auto lines = OnlyLines(Draw(in, Screen()).elevation.ops);
    // 240 x 103.5 around (300, 172).
    EXPECT_EQ(lines[0], DrawOp::MakeLine(180, 120.25, 420, 120.25));
}

TEST(ElevationScale, HeldAsASixteenBitWholeNumber)
{
    // Halves go to the even neighbour on both sides of zero. Values past the 16-bit range stop at
    // 32767 and a NaN becomes 0, because converting either straight to a 16-bit integer is
    // undefined in C++. The printer scale has the same ceiling: 132 x 40000 / 132 is 40000, held
    // at 32767.
    EXPECT_EQ(ToElevationScale(2.5), 2);
    EXPECT_EQ(ToElevationScale(3.5), 4);
    EXPECT_EQ(ToElevationScale(-2.5), -2);
    EXPECT_EQ(ToElevationScale(1e9), 32767);
    EXPECT_EQ(ToElevationScale(std::nan("")), 0);
    EXPECT_EQ(PrinterElevationScale(132.0 * 40000), 32767);
    EXPECT_EQ(ReducedPrinterElevationScale(32767), 24575); // 24575.25
}

// ---- printed text ----

TEST(ElevationHeader, TitleColumn)
{
    // The column is (102 - length) / 2 with halves to even, so lengths 21 and 23 both land on 40.
    // A title of 150 characters would start at -24 and is held at column 1.
    EXPECT_EQ(CenteredTitleColumn(20), 41);
    EXPECT_EQ(CenteredTitleColumn(21), 40); // 40.5
    EXPECT_EQ(CenteredTitleColumn(23), 40); // 39.5
    EXPECT_EQ(CenteredTitleColumn(0), 51);
    EXPECT_EQ(CenteredTitleColumn(150), 1);
}

TEST(ElevationHeader, DateMovesToNextLineAfterALongCabinetId)
{
    auto in = SmallCabinet("S");
    // The caption has 9 + 80 = 89 characters from column 4 and so ends at column 92, over the
    // date's place. The date keeps its column 83 and goes down one line.
    in.boxes.CABID = std::string(80, 'X'); // "Cabinet: " + 80 ends past column 83
    const auto ops = Draw(in, Printer()).elevation.ops;
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[1], DrawOp::MakeText(1, 4, "Cabinet: " + std::string(80, 'X')));
    EXPECT_EQ(ops[2], DrawOp::MakeText(2, 83, "Date: 12/17/2026"));
}

// ---- mirror symmetry ----

struct Segment {
    double ax, ay, bx, by;
    // Compares the first end, then the second, x before y; std::sort needs this ordering to line
    // the segments up.
    bool operator<(const Segment& o) const
    {
        return std::tie(ax, ay, bx, by) < std::tie(o.ax, o.ay, o.bx, o.by);
    }
};

// The lines as undirected segments, mirrored about x = axis when asked,
// sorted so that two drawings can be compared as sets.
std::vector<Segment> Segments(const std::vector<DrawOp>& ops, double axis, bool mirror)
{
    std::vector<Segment> out;
    for (const DrawOp& op : OnlyLines(ops)) {
        double x1 = op.x1, x2 = op.x2;
        if (mirror) {
            x1 = 2 * axis - x1;
            x2 = 2 * axis - x2;
        }
        Segment s{x1, op.y1, x2, op.y2};
        // A mirrored horizontal line runs from right to left, so the smaller end is put first.
        // With the axis at 300, the rail from 204 to 291 becomes 396 to 309 and is stored as 309
        // to 396, just as the left-hand drawing has it. Without this step equal lines would
        // compare as different.
        if (std::tie(s.bx, s.by) < std::tie(s.ax, s.ay))
            s = {s.bx, s.by, s.ax, s.ay};
        out.push_back(s);
    }
    // The left and right versions do not emit their lines in mirrored order, so only the sorted
    // lists can be compared place by place.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ElevationMirror, LeftIsTheMirrorImageOfRight)
{
    struct Variant {
        const char* NUMOPENS;
        const char* CABLGTH;
        const char* SWIDTH;
        const char* CSWIDTH;
        float drawerOpening;
    };
    // A null length keeps the small cabinet's own. The variants cover a single opening without a
    // center stile, three openings with narrower stiles, and the same without a drawer opening.
    const Variant variants[] = {
        {"2", nullptr, "2", "2", 6},
        {"1", nullptr, "2", "2", 6},
        {"3", "48.5", "1.5", "1.5", 6},
        {"3", "48.5", "1.5", "1.5", 0},
    };
    for (const char* type : {"C", "BE", "CBE"}) {
        for (const Variant& var : variants) {
            for (const auto& target : {Screen(), Printer()}) {
                SCOPED_TRACE(std::string(type) + " N " + var.NUMOPENS
                             + (target.isPrinter() ? " printer" : " screen"));
                auto right = Placed(type, true);
                right.boxes.NUMOPENS = var.NUMOPENS;
                // Blind ends are drawn half an inch shorter than their length, so 48.5 there and
                // 48 for "C" give the same 48-inch frame.
                if (var.CABLGTH)
                    right.boxes.CABLGTH = (std::string(type) == "C") ? "48" : var.CABLGTH;
                right.boxes.SWIDTH = var.SWIDTH;
                right.boxes.CSWIDTH = var.CSWIDTH;
                right.DrawerOpeningHeight = var.drawerOpening;
                // The left cabinet is a copy that differs in the two ticks alone, so any
                // difference beyond the mirroring comes from the placement.
                auto left = right;
                left.LEFTCHECK = true;
                left.RIGHTCHECK = false;

                const auto r = Draw(right, target);
                const auto l = Draw(left, target);
                // The axis is the middle of the frame, not of the whole drawing: the kick return
                // of the corner types reaches past the frame on one side and would shift the
                // middle. The check that follows makes sure both drawings share this frame.
                const double axis = (r.vars.FrameLeft + r.vars.FrameRight) / 2.0;
                EXPECT_EQ(l.vars.FrameLeft, r.vars.FrameLeft);
                const auto mirrored = Segments(r.elevation.ops, axis, true);
                const auto drawn = Segments(l.elevation.ops, axis, false);
                // The loop below indexes both lists by the same number, so a difference in size
                // has to end the test here.
                ASSERT_EQ(mirrored.size(), drawn.size());
                for (std::size_t i = 0; i < drawn.size(); ++i) {
                    EXPECT_NEAR(drawn[i].ax, mirrored[i].ax, 1e-3) << i;
                    EXPECT_NEAR(drawn[i].ay, mirrored[i].ay, 1e-3) << i;
                    EXPECT_NEAR(drawn[i].bx, mirrored[i].bx, 1e-3) << i;
                    EXPECT_NEAR(drawn[i].by, mirrored[i].by, 1e-3) << i;
                }
            }
        }
    }
}

// ---- a few single cabinets worked through by hand ----

TEST(ElevationBlindEnd, SingleOpeningRunsToTheBlindStile)
{
    // L 36 (frame 35.5 x 6 = 213, 193.5..406.5), CCD 24, N 1: the blind stile
    // from FR - 162 to FR - 126; the opening from FL + 12 to FR - 162.
    auto in = Placed("BE");
    in.boxes.CABLGTH = "36";
    in.boxes.CCDPTH = "24";
    in.boxes.NUMOPENS = "1";
    const auto d = Draw(in, Screen());
    EXPECT_EQ(d.vars.FrameDrawWidth, 213.0f);
    // 35.5 less the stile 2, the corner depth 24 and the corner stile 3 leaves 6.5 for the one
    // door. Drawn 39 wide from 205.5, it ends at 244.5, exactly on the blind stile, where the rail
    // checked last must end too.
    EXPECT_EQ(d.work.DoorOpeningWidth, 6.5f);
    const auto lines = OnlyLines(d.elevation.ops);
    ASSERT_EQ(lines.size(), 14u); // 12 fixed lines, no center stile, one rail pair
    EXPECT_EQ(lines[8], DrawOp::MakeLine(280.5, 86.5, 280.5, 245.5));
    EXPECT_EQ(lines[9], DrawOp::MakeLine(244.5, 86.5, 244.5, 245.5));
    EXPECT_EQ(lines[12], DrawOp::MakeLine(205.5, 122.5, 244.5, 122.5));
}

TEST(ElevationCornerBlindEnd, FractionalCountIsNotClamped)
{
    // N 2.5: one center stile and two rail pairs (w = 0, 1), neither ending
    // at a stile. Door opening (36 - 12 - 6 - 3) / 2.5 = 6, drawn 36.
    auto in = Placed("CBE");
    in.boxes.NUMOPENS = "2.5";
    const auto lines = OnlyLines(Draw(in, Screen()).elevation.ops);
    // The standard type draws three rail pairs for the same count of 2.5; this type draws two.
    ASSERT_EQ(lines.size(), 13u + 2 + 4);
    // The openings start at 282, after the blind stile: 282 + 36 = 318 is the center stile's first
    // edge and 318 + 12 = 330 its second. The second rail starts there and stops at 330 + 36 =
    // 366, short of the corner stile at 390, where it would end with two whole openings.
    EXPECT_EQ(lines[13], DrawOp::MakeLine(318, 86.5, 318, 245.5));
    EXPECT_EQ(lines[17], DrawOp::MakeLine(330, 122.5, 366, 122.5));
}

TEST(ElevationRails, LastRailEndsOnTheStileEvenWhenWidthsDoNotAddUp)
{
    // Lengths whose opening widths are not exact in singles: the last rail
    // must still end on the stile's edge, not a rounding away from it.
    for (const char* type : {"S", "C", "BE", "CBE"}) {
        for (bool right : {true, false}) {
            for (const char* length : {"35.3", "36.1", "37.7", "41.9"}) {
                for (const char* openings : {"3", "7", "9"}) {
                    SCOPED_TRACE(std::string(type) + (right ? " R " : " L ") + length + " N "
                                 + openings);
                    auto in = Placed(type, right);
                    in.boxes.CABLGTH = length;
                    in.boxes.NUMOPENS = openings;
                    const auto d = Draw(in, Screen());
                    const auto& v = d.vars;
                    const double FR = v.FrameRight;
                    // The edge where the last opening ends depends on what stands at the right end
                    // of the frame: the ordinary stile for "S" and for "C" and "BE" placed left,
                    // otherwise a corner stile, with the corner depth before it for "BE" right and
                    // "CBE" left.
                    double edge = FR - v.StileDrawWidth; // the ordinary stile
                    if (right && std::string(type) == "C")
                        edge = FR - v.CornerStileDrawWidth;
                    if (right && std::string(type) == "BE")
                        edge = (FR - v.CornerDepthDrawWidth) - v.CornerStileDrawWidth;
                    if (std::string(type) == "CBE")
                        edge = right ? FR - v.CornerStileDrawWidth
                                     : FR - v.CornerDepthDrawWidth - v.CornerStileDrawWidth;
                    const auto lines = OnlyLines(d.elevation.ops);
                    ASSERT_GE(lines.size(), 2u);
                    // The last two lines are the upper and lower edge of the last rail. They are
                    // compared exactly, with the edge worked out in doubles and rounded once to a
                    // single; a tolerance would hide the very gap this test looks for.
                    EXPECT_EQ(lines[lines.size() - 2].x2, static_cast<float>(edge));
                    EXPECT_EQ(lines.back().x2, static_cast<float>(edge));
                }
            }
        }
    }
}

TEST(ElevationReplay, SurfaceReceivesTheOperationsInOrder)
{
    // The recorder writes the calls to all three methods into one list, so their order relative to
    // each other is kept as well. Coordinates are cut to whole numbers, which loses nothing for
    // the values replayed here.
    struct Recorder : ElevationSurface {
        std::vector<std::string> calls;
        void clear() override { calls.push_back("clear"); }
        void line(float x1, float y1, float x2, float y2) override
        {
            calls.push_back("line " + std::to_string(int(x1)) + " " + std::to_string(int(y1)) + " "
                            + std::to_string(int(x2)) + " " + std::to_string(int(y2)));
        }
        void text(int line, int column, const std::string& text) override
        {
            calls.push_back("text " + std::to_string(line) + " " + std::to_string(column) + " "
                            + text);
        }
    } recorder;
    ReplayElevation({DrawOp::MakeClear(), DrawOp::MakeText(1, 20, "LEFT FACE"),
                     DrawOp::MakeLine(1, 2, 3, 4)},
                    recorder);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"clear", "text 1 20 LEFT FACE", "line 1 2 3 4"}));
}

} // namespace
} // namespace vlwin
