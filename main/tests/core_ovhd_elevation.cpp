// The overhead elevation: drawing operations worked out by hand for the
// standard, corner and blind-end types on the screen and the printer, and the
// refusals.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "main/overhead/core/overheadelevation.h"
#include "elevation_testing.h"
#include "overheadcabinetdata.h"

namespace vlwin {
namespace {

using elevtest::Join;
using elevtest::Lines;
using elevtest::OnlyLines;
using elevtest::Printer;
using elevtest::Screen;
using ovhdcabdata::OverheadStandards;
using ovhdcabdata::StandardCabinet;

// Keeps the variables and the standards next to the elevation because DrawOverheadElevation takes
// both as arguments of their own, apart from its result. The tests read them after the call, for
// example FrameRight from vars and OverheadCornerDepth from standards.
struct Drawn {
    OverheadElevation elevation;
    ElevationVariables vars;
    ConstructionStandards standards = OverheadStandards();
};

// Runs one drawing that is expected to succeed. The corner depth goes into the standards before
// the call. A refusal is recorded as a test failure, and the elevation then stays
// default-constructed, so the caller's own comparisons run on that instead of on a drawing.
Drawn Draw(const OverheadInput& in, const ElevationTarget& target, float cornerDepth = 0)
{
    Drawn d;
    d.standards.OverheadCornerDepth = cornerDepth;
    OverheadElevationResult result = DrawOverheadElevation(in, d.standards, d.vars, target);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        // ADD_FAILURE records the failure without leaving the function, so the return after it is
        // needed. Falling through to std::get with a Refusal in the variant would throw
        // std::bad_variant_access.
        ADD_FAILURE() << "refused: " << refusal->text;
        return d;
    }
    // The result is a local that is not const, so the elevation can be moved out of the variant
    // instead of copied.
    d.elevation = std::get<OverheadElevation>(std::move(result));
    return d;
}

// A screen drawing starts with this one operation. The printed page starts with its header texts
// instead, so the printer test joins its lines to those.
const std::vector<DrawOp> kClear = {DrawOp::MakeClear()};

// 30 x 30, two openings, stiles 1 1/2, center stile 2, rails 1 1/2 and 2, on
// the screen at 6 per inch: the frame from (210, 82) to (390, 262), the rails'
// edges at y = 91 and 250, openings (30 - 5) / 2 = 12 1/2 (75) wide.
TEST(OverheadElevationDrawing, StandardOnTheScreen)
{
    OverheadInput in = StandardCabinet("S");
    in.JobName = "SMITH KITCHEN   ";
    const Drawn d = Draw(in, Screen());
    // The order of the operations counts as well as their coordinates: the outline, the two
    // stiles, the center stile's edges, then the rails. Across, 210 + 9 = 219, + 75 = 294, + 12 =
    // 306, + 75 = 381, which is the right stile's edge, so the openings fill the frame exactly.
    // The stiles run the full height and the rails stop at their edges.
    EXPECT_EQ(d.elevation.ops, Join(kClear, Lines({
                                                {210, 82, 390, 82},
                                                {210, 82, 210, 262},
                                                {390, 82, 390, 262},
                                                {210, 262, 390, 262},
                                                {219, 82, 219, 262},
                                                {381, 82, 381, 262},
                                                {294, 91, 294, 250},
                                                {306, 91, 306, 250},
                                                {219, 91, 381, 91},
                                                {219, 250, 381, 250},
                                            })));
    EXPECT_EQ(d.vars.ElevationScale, 6);
    EXPECT_EQ(d.vars.FrameDrawWidth, 180);
    EXPECT_EQ(d.vars.FrameDrawHeight, 180);
    EXPECT_EQ(d.vars.FrameLeft, 210);
    EXPECT_EQ(d.vars.FrameTop, 82);
    EXPECT_EQ(d.vars.FrameRight, 390);
    EXPECT_EQ(d.vars.FrameBottom, 262);
    // On the screen the captions come back beside the operations, not as text operations among
    // them. The job name keeps its trailing blanks.
    EXPECT_EQ(d.elevation.jobNameCaption, "SMITH KITCHEN   ");
    EXPECT_EQ(d.elevation.cabinetIdCaption, "W1");
    EXPECT_EQ(d.elevation.dateCaption, "12/17/2026");

    // The slide-in and the standard corner are drawn as the standard cabinet,
    // placement or not.
    for (const char* type : {"SS", "SC"}) {
        OverheadInput other = StandardCabinet(type);
        other.RIGHTCHECK = true;
        // This input has its own job name, not the one set above. The operations can still be
        // equal because the screen's captions are not part of them.
        EXPECT_EQ(Draw(other, Screen()).elevation.ops, d.elevation.ops) << type;
    }
}

// The same cabinet as a corner cabinet: corner stile 3 (18) between the rails,
// openings (30 - (1 1/2 + 3 + 2)) / 2 = 11 3/4 (70 1/2) wide.
TEST(OverheadElevationDrawing, CornerOnEitherSide)
{
    OverheadInput left = StandardCabinet("C");
    left.LEFTCHECK = true;
    const Drawn l = Draw(left, Screen());
    // The corner stile takes the place of the left stile: 210 + 18 = 228, drawn from 91 to 250
    // only, while the rails run on past it to the frame's edge at 210. The openings then go 228 +
    // 70.5 = 298.5, + 12 = 310.5, + 70.5 = 381.
    EXPECT_EQ(l.elevation.ops, Join(kClear, Lines({
                                                {210, 82, 390, 82},
                                                {210, 82, 210, 262},
                                                {390, 82, 390, 262},
                                                {210, 262, 390, 262},
                                                {228, 91, 228, 250},
                                                {381, 82, 381, 262},
                                                {298.5, 91, 298.5, 250},
                                                {310.5, 91, 310.5, 250},
                                                {210, 91, 381, 91},
                                                {210, 250, 381, 250},
                                            })));
    EXPECT_EQ(l.vars.ElevationPlacement, orbeny::Side::Left);

    OverheadInput right = StandardCabinet("C");
    right.RIGHTCHECK = true;
    const Drawn r = Draw(right, Screen());
    // The mirror image in its stiles and rails, but the operations still go from left to right:
    // the plain stile at 219 comes first, then the corner stile at 390 - 18 = 372. The openings
    // are counted from the left stile, 219 + 70.5 = 289.5, + 12 = 301.5, + 70.5 = 372.
    EXPECT_EQ(r.elevation.ops, Join(kClear, Lines({
                                                {210, 82, 390, 82},
                                                {210, 82, 210, 262},
                                                {390, 82, 390, 262},
                                                {210, 262, 390, 262},
                                                {219, 82, 219, 262},
                                                {372, 91, 372, 250},
                                                {289.5, 91, 289.5, 250},
                                                {301.5, 91, 301.5, 250},
                                                {219, 91, 390, 91},
                                                {219, 250, 390, 250},
                                            })));
    EXPECT_EQ(r.vars.ElevationPlacement, orbeny::Side::Right);
}

// Blind end 48 1/2 long, corner depth 24 (144), corner stile 3 (18), on the
// left: the frame is centred on the whole length (291 wide) but drawn 48
// long; the openings are (48 1/2 - (1 1/2 + 27 + 2)) / 2 = 9 (54) wide from
// the blind corner stile, so the last one comes out 51 wide.
TEST(OverheadElevationDrawing, BlindEndOnTheLeft)
{
    OverheadInput in = StandardCabinet("BE");
    in.boxes.CABLGTH = " 48.5";
    in.boxes.CCDPTH = " 24";
    in.LEFTCHECK = true;
    // The depth is given twice, as text in CCDPTH and as a number in the standards. Both hold 24,
    // so the expected lines do not depend on which of them a step reads.
    const Drawn d = Draw(in, Screen(), 24);
    // The corner depth ends at 154.5 + 144 = 298.5. The blind end's edges lie 18 to either side of
    // it, at 280.5 and 316.5, and its outer line lies one center stile width in from the frame,
    // 154.5 + 12 = 166.5. From 316.5 the opening gives 370.5 and the center stile 382.5. A blind
    // end's center stiles come after the rails, not before them as in the other types.
    EXPECT_EQ(d.elevation.ops, Join(kClear, Lines({
                                                {154.5, 82, 442.5, 82},
                                                {154.5, 82, 154.5, 262},
                                                {442.5, 82, 442.5, 262},
                                                {154.5, 262, 442.5, 262},
                                                {166.5, 91, 166.5, 250},
                                                {280.5, 91, 280.5, 250},
                                                {316.5, 91, 316.5, 250},
                                                {433.5, 82, 433.5, 262},
                                                {154.5, 91, 433.5, 91},
                                                {154.5, 250, 433.5, 250},
                                                {370.5, 91, 370.5, 250},
                                                {382.5, 91, 382.5, 250},
                                            })));
    // The width stays that of the whole length, 48.5 x 6 = 291, although the right edge is drawn
    // half an inch (3) short of it: 154.5 + 291 - 3 = 442.5. Left edge plus width therefore does
    // not give the right edge for a blind end.
    EXPECT_EQ(d.vars.FrameDrawWidth, 291);
    EXPECT_EQ(d.vars.FrameRight, 442.5f);
    EXPECT_EQ(d.standards.OverheadCornerDepth, 24);
}

// Blind end 48 long on the right: frame 288 wide from x = 156, drawn 47 1/2
// long to 441; openings (48 - 30 1/2) / 2 = 8 3/4 (52 1/2) from the left stile.
TEST(OverheadElevationDrawing, BlindEndOnTheRight)
{
    OverheadInput in = StandardCabinet("BE");
    in.boxes.CABLGTH = " 48";
    in.boxes.CCDPTH = " 24";
    in.RIGHTCHECK = true;
    const Drawn d = Draw(in, Screen(), 24);
    // Measured back from the drawn right edge: 441 - 144 = 297, and 18 to either side gives 279
    // and 315, with the outer line at 441 - 12 = 429. The openings start at the left stile, 165 +
    // 52.5 = 217.5, + 12 = 229.5, which leaves 49.5 up to 279, again 3 less than a full opening.
    EXPECT_EQ(d.elevation.ops, Join(kClear, Lines({
                                                {156, 82, 441, 82},
                                                {156, 82, 156, 262},
                                                {441, 82, 441, 262},
                                                {156, 262, 441, 262},
                                                {165, 82, 165, 262},
                                                {279, 91, 279, 250},
                                                {315, 91, 315, 250},
                                                {429, 91, 429, 250},
                                                {165, 91, 441, 91},
                                                {165, 250, 441, 250},
                                                {217.5, 91, 217.5, 250},
                                                {229.5, 91, 229.5, 250},
                                            })));
}

// Blind end 36 long on the right, four openings, stile 1.1, center stile 1.4,
// corner stile 3.6 (held as the single 3.59999990), corner depth 11.7 (the
// single 11.6999998 where the blind end lies). The drawing adds the corner
// stile to the typed depth before the stile: 3.59999990 + 11.7 =
// 15.29999990, + 1.1 = 16.39999990, + 4.2 = 20.59999990, and (36 - that) / 4
// falls exactly midway between the singles 3.8499999 and 3.8500001, so the
// opening is the even one, 3.8499999 (o = 23.0999985). Adding the stile and
// the depth first would come out a hair larger and round up to 3.8500001.
// Frame 216 wide from x = 192, drawn 35 1/2 long to 405; s = 6.6, c = 8.4,
// g = 21.6 (21.5999985), d = 70.2 (70.1999969).
TEST(OverheadElevationDrawing, BlindEndOpeningAddsCornerStileAndDepthFirst)
{
    OverheadInput in = StandardCabinet("BE");
    in.boxes.CABLGTH = " 36";
    in.boxes.NUMOPENS = " 4";
    in.boxes.SWIDTH = " 1.1";
    in.boxes.CSWIDTH = " 1.4";
    in.boxes.CCDPTH = " 11.7";
    in.RIGHTCHECK = true;
    // Draw() can set the corner depth but not the corner stile's width, so this test fills the
    // standards and makes the call itself.
    Drawn d;
    d.standards.OverheadCornerStileWidth = 3.6f;
    d.standards.OverheadCornerDepth = 11.7f;
    OverheadElevationResult result = DrawOverheadElevation(in, d.standards, d.vars, Screen());
    // Has to be an ASSERT: it ends the test on a refusal, before std::get on the next line could
    // throw.
    ASSERT_TRUE(std::holds_alternative<OverheadElevation>(result));
    // The corner stile (21.6) lies on the side of the openings, while the edge on the blind side
    // is a fixed 18 away, which the earlier blind ends cannot show because their corner stile is
    // 18 too. At 230.1 and 284.7 the expected values and the ones ruled out beside them are
    // neighbouring singles, so rounding these numbers to fewer digits would lose what the test is
    // about.
    EXPECT_EQ(std::get<OverheadElevation>(result).ops,
              Join(kClear, Lines({
                               {192, 82, 405, 82},
                               {192, 82, 192, 262},
                               {405, 82, 405, 262},
                               {192, 262, 405, 262},
                               {198.6, 82, 198.6, 262},
                               {313.2, 91, 313.2, 250},  // 405 - 70.2 - 21.6
                               {352.8, 91, 352.8, 250},  // 405 - 70.2 + 18
                               {396.6, 91, 396.6, 250},  // 405 - 8.4
                               {198.6, 91, 405, 91},
                               {198.6, 250, 405, 250},
                               // 198.6 + j x 23.0999985 + (j - 1) x 8.4, and 8.4 on
                               {221.7, 91, 221.7, 250},
                               {230.0999908, 91, 230.0999908, 250}, // not 230.1000061
                               {253.2, 91, 253.2, 250},
                               {261.6, 91, 261.6, 250},
                               {284.6999817, 91, 284.6999817, 250}, // not 284.7000122
                               {293.1, 91, 293.1, 250},
                           })));
}

// On a landscape page 6600 x 5100 pixels: 50 per inch, the header first. A
// standard cabinet 36 long with three openings of (36 - 6) / 3 = 10 (500).
TEST(OverheadElevationDrawing, StandardOnThePrinter)
{
    OverheadInput in = StandardCabinet("S");
    in.JobName = "SMITH HOUSE"; // 11 characters: (102 - 11) / 2 = 45.5 -> 46
    in.boxes.CABLGTH = " 36";
    in.boxes.NUMOPENS = " 3";
    in.boxes.CSWIDTH = " 1.5";
    const Drawn d = Draw(in, Printer(6600, 5100));
    // The first number is the row and the second the column. The job name is centred in row 0 by
    // its length, and a half column is rounded to 46. The cabinet and the date share row 1 at
    // fixed columns, so a longer job name moves only its own text.
    const std::vector<DrawOp> header = {
        DrawOp::MakeText(0, 46, "SMITH HOUSE"),
        DrawOp::MakeText(1, 4, "Cabinet: W1"),
        DrawOp::MakeText(1, 83, "Date: 12/17/2026"),
    };
    // The frame is centred on the page, around 3300 across and 2550 down. At 50 per inch the
    // stiles, the center stiles and the top rail are 75 and the bottom rail 100. Across: 2475 +
    // 500 = 2975, + 75 = 3050, + 500 = 3550, + 75 = 3625, + 500 = 4125, the right stile's edge.
    EXPECT_EQ(d.elevation.ops, Join(header, Lines({
                                                {2400, 1800, 4200, 1800},
                                                {2400, 1800, 2400, 3300},
                                                {4200, 1800, 4200, 3300},
                                                {2400, 3300, 4200, 3300},
                                                {2475, 1800, 2475, 3300},
                                                {4125, 1800, 4125, 3300},
                                                {2975, 1875, 2975, 3200},
                                                {3050, 1875, 3050, 3200},
                                                {3550, 1875, 3550, 3200},
                                                {3625, 1875, 3625, 3200},
                                                {2475, 1875, 4125, 1875},
                                                {2475, 3200, 4125, 3200},
                                            })));
    EXPECT_EQ(d.vars.ElevationScale, 50);

    // Only the length changes; the three openings and the narrower center stile stay from above.
    // The half is rounded to a whole scale here too, and at 38 the cabinet takes 121 x 38 = 4598
    // of the page's 6600 pixels.
    in.boxes.CABLGTH = " 121"; // 50 x 3/4 = 37.5 -> 38
    EXPECT_EQ(Draw(in, Printer(6600, 5100)).vars.ElevationScale, 38);
}

// Each center stile adds two lines, and there is one fewer of them than openings. One opening
// therefore leaves just the fixed lines, and a negative count must leave the same, not run the
// loop backwards or be refused.
TEST(OverheadElevationDrawing, FewOpeningsDrawNoCenterStiles)
{
    OverheadInput blindEnd = StandardCabinet("BE");
    blindEnd.boxes.NUMOPENS = " 1";
    blindEnd.boxes.CABLGTH = " 48";
    blindEnd.boxes.CCDPTH = " 24";
    blindEnd.LEFTCHECK = true;
    // Four lines for the outline, three for the blind end, one for the plain stile and two for the
    // rails. The same cabinet type with two openings has twelve.
    EXPECT_EQ(OnlyLines(Draw(blindEnd, Screen(), 24).elevation.ops).size(), 10u);

    OverheadInput standard = StandardCabinet("S");
    standard.boxes.NUMOPENS = "-2";
    // Four lines for the outline, two for the stiles and two for the rails. Zero openings are
    // refused, as the next test shows, but -2 is drawn.
    EXPECT_EQ(OnlyLines(Draw(standard, Screen()).elevation.ops).size(), 8u);
}

// Each case starts from a cabinet that would be drawn and spoils it through its change function. A
// refused case has its title, text and focus checked, and also what the call did to the variables
// and the standards. A drawn case is checked only for not being refused.
TEST(OverheadElevationChecks, Refusals)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        const char* type;
        // A std::function and not a plain function pointer, since some of the cases capture local
        // values, such as the infinity or noTicks.
        std::function<void(OverheadInput&, ConstructionStandards&)> change;
        const char* title; // nullptr: drawn
        const char* message;
        const char* focus; // "": the focus stays on View Elevation
    };
    const char* data = "DATA ERROR";
    const char* openings = "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.";
    const char* empty = "YOU MUST ENTER A VALUE FOR EVERY DIMENSION.";
    const char* large = "A DIMENSION OR STANDARD IS TOO LARGE TO BE DRAWN.";
    const char* placement = "YOU MUST CHECK LEFT OR RIGHT TO VIEW ELEVATION.";
    const char* placementTitle = "CORNER/BLIND-END PLACEMENT ERROR";
    auto noTicks = [](OverheadInput& in, ConstructionStandards&) {
        in.LEFTCHECK = in.RIGHTCHECK = false;
    };
    // OpeningsBeforePlacement is wrong in two ways at once and expects the openings message, which
    // fixes the order of those two checks. HeightPastASingle writes 10 to the power 39, above the
    // largest single of about 3.4 x 10 to the power 38. InfiniteCornerStile expects no focus box,
    // since the bad value is in the standards and not in a box.
    const Case cases[] = {
        {"NoOpeningsText", "S", [](OverheadInput& in, auto&) { in.boxes.NUMOPENS = ""; }, data,
         openings, ""},
        {"ZeroWithBlanks", "S", [](OverheadInput& in, auto&) { in.boxes.NUMOPENS = " 0 "; }, data,
         openings, ""},
        {"ZeroAsTwoDigits", "S", [](OverheadInput& in, auto&) { in.boxes.NUMOPENS = "00"; }, data,
         openings, ""},
        {"OpeningsBeforePlacement", "C",
         [&](OverheadInput& in, ConstructionStandards& s) {
             noTicks(in, s);
             in.boxes.NUMOPENS = "0";
         },
         data, openings, ""},
        {"CornerWithoutSide", "C", noTicks, placementTitle, placement, ""},
        {"BlindEndWithoutSide", "BE", noTicks, placementTitle, placement, ""},
        {"StandardNeedsNoSide", "S", noTicks, nullptr, nullptr, nullptr},
        {"EmptyLength", "S", [](OverheadInput& in, auto&) { in.boxes.CABLGTH = ""; }, data, empty,
         "CABLGTH"},
        {"EmptyCornerDepth", "BE", [](OverheadInput& in, auto&) { in.boxes.CCDPTH = ""; }, data,
         empty, "CCDPTH"},
        // Not read by the drawing, or read as 0.
        {"EmptyDepth", "S", [](OverheadInput& in, auto&) { in.boxes.CABDPTH = ""; }, nullptr,
         nullptr, nullptr},
        {"EmptyOverlay", "S", [](OverheadInput& in, auto&) { in.boxes.DOOROVLY = ""; }, nullptr,
         nullptr, nullptr},
        {"EmptyTopRail", "S", [](OverheadInput& in, auto&) { in.boxes.TRHGT = ""; }, nullptr,
         nullptr, nullptr},
        // Only damaged files hold these.
        {"OpeningsPastTheCounters", "S",
         [](OverheadInput& in, auto&) { in.boxes.NUMOPENS = " 40000"; }, data, large, "NUMOPENS"},
        {"HeightPastASingle", "S",
         [](OverheadInput& in, auto&) { in.boxes.CABHGT = "1" + std::string(39, '0'); }, data,
         large, "CABHGT"},
        {"InfiniteCornerStile", "C",
         [inf](OverheadInput&, ConstructionStandards& s) { s.OverheadCornerStileWidth = inf; },
         data, large, ""},
    };
    for (const Case& t : cases) {
        OverheadInput in = StandardCabinet(t.type);
        // Gives every type a usable corner depth and a ticked side, so that a corner or a blind
        // end is refused for its own change and not for something left out.
        in.boxes.CCDPTH = " 12";
        in.LEFTCHECK = true;
        ConstructionStandards standards = OverheadStandards();
        standards.OverheadCornerDepth = 12;
        // Has to come after the defaults above, because some changes undo them: noTicks clears the
        // tick and EmptyCornerDepth empties the box.
        t.change(in, standards);
        ElevationVariables vars;
        // A marker that a drawing would overwrite, as this size of cabinet gets a scale of 6 on
        // the screen. Finding 99 after a refusal shows that the scale was not touched.
        vars.ElevationScale = 99;
        const OverheadElevationResult result = DrawOverheadElevation(in, standards, vars, Screen());
        const auto* refusal = std::get_if<Refusal>(&result);
        if (!t.title) {
            EXPECT_EQ(refusal, nullptr) << t.name;
            continue;
        }
        // Stops the whole test, including the cases after this one, because the checks that follow
        // read through the pointer. The name says which case it was.
        ASSERT_NE(refusal, nullptr) << t.name;
        EXPECT_EQ(refusal->title, t.title) << t.name;
        EXPECT_EQ(refusal->text, t.message) << t.name;
        EXPECT_EQ(refusal->focusBox, t.focus) << t.name;
        EXPECT_EQ(vars.ElevationScale, 99) << t.name;
        // Set before anything is checked: a blind end's alone.
        EXPECT_EQ(standards.OverheadCornerDepth, t.type == std::string("BE") ? 12 : 0) << t.name;
    }
}

} // namespace
} // namespace vlwin
