// Base cut lists: golden lists worked out by hand for every type and list form.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "main/base/core/basecutlist.h"
#include "basecabinetdata.h"
#include "namedcases.h"

namespace vlwin {
namespace {

// The hand-worked 36" standard cabinet with a drawer (basecabinetdata.h).
BaseCutListInput StandardCabinet() { return basecabdata::StandardCutListInput(); }

// Text and number are zeroed together so that they do not contradict each other. Without a drawer
// opening the list loses its short partitions, rails, drawer parts and drawer fronts.
void NoDrawer(BaseCutListInput& in)
{
    in.boxes.DOHGT = " 0";
    in.DrawerOpeningHeight = 0;
}

// An outside corner: left side 20 deep, right side 24 deep, drawer on the left.
BaseCutListInput OutsideCorner()
{
    // The depths differ on purpose, so that a mix-up of sides shows in the list. The front widths
    // cross over: the left opening is the right depth less 3, 24 - 3 = 21, and the right opening
    // is 20 - 3 = 17. Cases that move the drawer must change both CABLGTH and DrawerPosition.
    BaseCutListInput in = StandardCabinet();
    in.CabinetType = orbeny::CabinetType::OutsideCorner;
    in.boxes.CABLGTH = "L";
    in.DrawerPosition = orbeny::Side::Left;
    in.boxes.CABDPTH = " 20";
    in.boxes.NUMOPENS = " 24";
    return in;
}

using basecabdata::Row;

// One golden list. The input is a function, so each case builds its own from the standard cabinet
// and cannot pass a change on to the next. The lines are compared as whole strings, blanks
// included.
struct ListCase {
    const char* name;
    std::function<BaseCutListInput()> input;
    std::vector<std::string> lines;
};

// A static inside the function is built on the first call, so the table does not depend on the
// order in which globals of other files are initialised. The reference stays valid until the
// program ends.
const std::vector<ListCase>& ListCases()
{
    static const std::vector<ListCase> cases = {
        // Every column spelled out once: 36" standard, 2 openings, drawer, back.
        {"StandardFull", StandardCabinet, basecabdata::StandardFullList()},
        // 22 openings: 10 partitions and 12 top supports push their lines one
        // column right; the padded counts 21 keep theirs. No drawer, no back,
        // no doors: two empty lines meet.
        {"SlideInTwentyTwoOpenings",
         [] {
             // A slide-in box is 3 narrower than the cabinet, so floor, brace and nailer are 240 -
             // 3 = 237. Twenty-two openings give 22 / 2 - 1 = 10 partitions, 22 - 1 = 21 center
             // stiles and 10 + 2 = 12 top supports.
             BaseCutListInput in = StandardCabinet();
             in.CabinetType = orbeny::CabinetType::StandardSlideIn;
             in.boxes.CABLGTH = " 240";
             in.boxes.NUMOPENS = " 22";
             in.boxes.DOOROVLY = " 0";
             // Removes the Back line and also changes depths: floor and partitions grow from 23 to
             // 23 1/4, and top supports from 22 1/4 to 22 1/2.
             in.BackThickness = 0;
             NoDrawer(in);
             return in;
         },
         {
             "         2      23 1/4       X    33           Ends",
             "         10      23 1/4       X    27 1/2       Partition(s)",
             "         1      23 1/4       X    237          Floor",
             "         1      4 3/4        X    240          Kick",
             "         1      4 3/4        X    237          Bottom Brace",
             "         1      3 1/2        X    237          Nailer",
             "",
             "         2      1 1/2        X    29           Stiles",
             "         21     1 1/2        X    26           Center Stile(s)",
             "         1      1 1/2        X    237          Apron",
             "         1      1 1/2        X    237          Bottom Rail",
             "",
             "",
             "         12      3            X    22 1/2       Top Supports",
         }},
        // Standard corner, 4 openings: one partition (a single-digit count with
        // its fixed gap), 2 x 4 - 1 = 7 short partitions, 1 + 2 top supports;
        // the box is 36 - (1 1/2 + 3/4) wide.
        {"StandardCornerFourOpenings",
         [] {
             // Three center stiles leave (33 - 4.5) / 4 = 7 1/8 for each rail. Drawer ends are 2
             // shorter, 5 1/8, their bottoms 7/16 wider than that, 5 9/16, and doors 1 wider than
             // the opening, 8 1/8. Each opening has two drawer sides and two drawer ends, hence 8
             // of both.
             BaseCutListInput in = StandardCabinet();
             in.CabinetType = orbeny::CabinetType::StandardCorner;
             in.boxes.NUMOPENS = " 4";
             return in;
         },
         {
             Row("2     ", " 23 1/4 ", " 33", "Ends"),
             Row("1     ", " 23", " 27 1/2 ", "Partition(s)"),
             Row("7     ", " 22 1/4 ", " 7", "Short Partition(s)"),
             Row("1     ", " 23", " 33 3/4 ", "Floor"),
             Row("1     ", " 4 3/4 ", " 36", "Kick"),
             Row("1     ", " 4 3/4 ", " 33 3/4 ", "Bottom Brace"),
             Row("1     ", " 3 1/2 ", " 33 3/4 ", "Nailer"),
             Row("1     ", " 28 1/4 ", " 34 3/4 ", "Back"),
             "",
             Row("2     ", " 1 1/2 ", " 29", "Stiles"),
             Row("3     ", " 1 1/2 ", " 26", "Center Stile(s)"),
             Row("1     ", " 1 1/2 ", " 33", "Apron"),
             Row("1     ", " 1 1/2 ", " 33", "Bottom Rail"),
             Row("4     ", " 1 1/2 ", " 7 1/8 ", "Rail(s)"),
             "",
             Row("8     ", " 4 1/2 ", " 21", "Drawer Sides"),
             Row("8     ", " 4 1/2 ", " 5 1/8 ", "Drawer Ends"),
             Row("4     ", " 5 9/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
             "",
             Row("4     ", " 8 1/8 ", " 19 3/4 ", "Door(s)"),
             Row("4     ", " 6 1/4 ", " 8 1/8 ", "Drawer Front(s)"),
             "",
             Row("3     ", " 3", " 22 1/4 ", "Top Supports"),
         }},
        // Corner: one stile and the corner stile; 30.3" long gives odd 64ths.
        {"CornerOddSixtyFourths",
         [] {
             // 30.3 - 1.5 = 28.8, and .8 is 51.2 sixty-fourths, listed as 51/64. The kick is 3
             // longer than the cabinet, 33.3 or 33 19/64. The rail gives up the corner stile too,
             // 25.8, and the drawer bottom comes to 23.8 + 7/16 = 24.2375, listed as 24 15/64.
             BaseCutListInput in = StandardCabinet();
             in.CabinetType = orbeny::CabinetType::Corner;
             in.boxes.CABLGTH = " 30.3";
             in.boxes.NUMOPENS = " 1";
             return in;
         },
         {
             Row("2     ", " 23 1/4 ", " 33", "Ends"),
             Row("2     ", " 22 1/4 ", " 7", "Short Partition(s)"),
             Row("1     ", " 23", " 28 51/64 ", "Floor"),
             Row("1     ", " 4 3/4 ", " 33 19/64 ", "Kick"),
             Row("1     ", " 4 3/4 ", " 28 51/64 ", "Bottom Brace"),
             Row("1     ", " 3 1/2 ", " 28 51/64 ", "Nailer"),
             Row("1     ", " 28 1/4 ", " 29 51/64 ", "Back"),
             "",
             Row("1     ", " 1 1/2 ", " 29", "Stiles"),
             Row("1     ", " 3", " 26", "Corner Stile"),
             Row("1     ", " 1 1/2 ", " 28 51/64 ", "Apron"),
             Row("1     ", " 1 1/2 ", " 28 51/64 ", "Bottom Rail"),
             Row("1     ", " 1 1/2 ", " 25 51/64 ", "Rail(s)"),
             "",
             Row("2     ", " 4 1/2 ", " 21", "Drawer Sides"),
             Row("2     ", " 4 1/2 ", " 23 51/64 ", "Drawer Ends"),
             Row("1     ", " 24 15/64 ", " 20 7/16 ", "Drawer Bottom(s)"),
             "",
             Row("1     ", " 26 51/64 ", " 19 3/4 ", "Door(s)"),
             Row("1     ", " 6 1/4 ", " 26 51/64 ", "Drawer Front(s)"),
             "",
             Row("2     ", " 3", " 22 1/4 ", "Top Supports"),
         }},
        // Blind end, corner depth 24; the back overlays the ends (shorter ends);
        // no drawer boxes (drawer material 0) and no doors (overlay 0).
        {"BlindEnd",
         [] {
             // The frame is 35 1/2 - 1 1/2 = 34 wide inside, of which 7 remains for the opening.
             // With no overlay the drawer front is that same 7 wide, but its height stays 5 1/2 +
             // 3/4, as the height does not use the overlay.
             BaseCutListInput in = StandardCabinet();
             in.CabinetType = orbeny::CabinetType::BlindEnd;
             in.boxes.NUMOPENS = " 1";
             in.boxes.CCDPTH = " 24";
             in.boxes.DOOROVLY = " 0";
             // Equal to the box material, so the back covers the ends fully and they give up its
             // thickness: 23 1/4 - 1/4 = 23. It also widens the back to 34 + 2 x 3/4 = 35 1/2. At
             // the usual .5 the ends keep their 23 1/4.
             in.BackOverlayEnds = 0.75f;
             // Drops the drawer sides, ends and bottoms together with the empty line of their
             // group. The drawer opening is still there, so short partitions, rail and drawer
             // front remain.
             in.DrawerMaterialThickness = 0;
             return in;
         },
         {
             Row("2     ", " 23", " 33", "Ends"),
             Row("2     ", " 22 1/4 ", " 7", "Short Partition(s)"),
             Row("1     ", " 23", " 34", "Floor"),
             Row("1     ", " 4 3/4 ", " 35 1/2 ", "Kick"),
             Row("1     ", " 4 3/4 ", " 34", "Bottom Brace"),
             Row("1     ", " 3 1/2 ", " 34", "Nailer"),
             Row("1     ", " 28 1/4 ", " 35 1/2 ", "Back"),
             "",
             Row("1     ", " 1 1/2 ", " 29", "Stiles"),
             Row("1     ", " 6", " 26", "Blind Corner Stile"),
             Row("1     ", "2", " 26", "Blind Stile"),
             Row("1     ", " 1 1/2 ", " 34", "Apron"),
             Row("1     ", " 1 1/2 ", " 34", "Bottom Rail"),
             Row("1     ", " 1 1/2 ", " 7", "Rail(s)"),
             "",
             Row("1     ", " 6 1/4 ", " 7", "Drawer Front(s)"),
             "",
             Row("2     ", " 3", " 22 1/4 ", "Top Supports"),
         }},
        // Corner blind end loaded from a file (type "CB"), two openings: no
        // plain stiles; drawer ends of length 0.
        {"CornerBlindEndAsLoaded",
         [] {
             // Box and frame differ here: the floor is 34 wide, but apron and bottom rail run the
             // full 35 1/2. One opening would be 5 1/2 wide; two with a center stile get (5 1/2 -
             // 1 1/2) / 2 = 2. A drawer end is 2 less than that, so 0, and such a line is still
             // listed.
             BaseCutListInput in = StandardCabinet();
             in.CabinetType = orbeny::CabinetType::CornerBlindEnd;
             in.DataSource = orbeny::DataSource::Custom;
             in.boxes.CCDPTH = " 24";
             return in;
         },
         {
             Row("2     ", " 23 1/4 ", " 33", "Ends"),
             Row("4     ", " 22 1/4 ", " 7", "Short Partition(s)"),
             Row("1     ", " 23", " 34", "Floor"),
             Row("1     ", " 4 3/4 ", " 38 1/2 ", "Kick"),
             Row("1     ", " 4 3/4 ", " 34", "Bottom Brace"),
             Row("1     ", " 3 1/2 ", " 34", "Nailer"),
             Row("1     ", " 28 1/4 ", " 35", "Back"),
             "",
             Row("1     ", " 1 1/2 ", " 26", "Center Stile(s)"),
             Row("1     ", " 3", " 26", "Corner Stile"),
             Row("1     ", " 6", " 26", "Blind Corner Stile"),
             Row("1     ", "2", " 26", "Blind Stile"),
             Row("1     ", " 1 1/2 ", " 35 1/2 ", "Apron"),
             Row("1     ", " 1 1/2 ", " 35 1/2 ", "Bottom Rail"),
             Row("2     ", " 1 1/2 ", " 2", "Rail(s)"),
             "",
             Row("4     ", " 4 1/2 ", " 21", "Drawer Sides"),
             Row("4     ", " 4 1/2 ", " 0", "Drawer Ends"),
             Row("2     ", " 7/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
             "",
             Row("2     ", " 3", " 19 3/4 ", "Door(s)"),
             Row("2     ", " 6 1/4 ", " 3", "Drawer Front(s)"),
             "",
             Row("2     ", " 3", " 22 1/4 ", "Top Supports"),
         }},
        // 2.5 openings are listed as typed: fractional counts, odd 64ths.
        {"StandardFractionalOpenings",
         [] {
             // Counts are not rounded: 2 x 2.5 = 5 short partitions and 2.5 - 1 = 1.5 center
             // stiles. The width follows the same fractions, (33 - 1.5 x 1.5) / 2.5 = 12.3, listed
             // as 12 19/64 because .3 is 19.2 sixty-fourths.
             BaseCutListInput in = StandardCabinet();
             in.boxes.NUMOPENS = " 2.5";
             return in;
         },
         {
             Row("2     ", " 23 1/4 ", " 33", "Ends"),
             Row("5     ", " 22 1/4 ", " 7", "Short Partition(s)"),
             Row("1     ", " 23", " 34 1/2 ", "Floor"),
             Row("1     ", " 4 3/4 ", " 36", "Kick"),
             Row("1     ", " 4 3/4 ", " 34 1/2 ", "Bottom Brace"),
             Row("1     ", " 3 1/2 ", " 34 1/2 ", "Nailer"),
             Row("1     ", " 28 1/4 ", " 35 1/2 ", "Back"),
             "",
             Row("2     ", " 1 1/2 ", " 29", "Stiles"),
             Row("1.5   ", " 1 1/2 ", " 26", "Center Stile(s)"),
             Row("1     ", " 1 1/2 ", " 33", "Apron"),
             Row("1     ", " 1 1/2 ", " 33", "Bottom Rail"),
             Row("2.5   ", " 1 1/2 ", " 12 19/64 ", "Rail(s)"),
             "",
             Row("5     ", " 4 1/2 ", " 21", "Drawer Sides"),
             Row("5     ", " 4 1/2 ", " 10 19/64 ", "Drawer Ends"),
             Row("2.5   ", " 10 47/64 ", " 20 7/16 ", "Drawer Bottom(s)"),
             "",
             Row("2.5   ", " 13 19/64 ", " 19 3/4 ", "Door(s)"),
             Row("2.5   ", " 6 1/4 ", " 13 19/64 ", "Drawer Front(s)"),
             "",
             Row("2     ", " 3", " 22 1/4 ", "Top Supports"),
         }},
        // -2 openings: no center stiles; the shortest full list.
        {"StandardNegativeOpenings",
         [] {
             // A count below zero passes the openings check, which refuses just zero and what
             // reads as zero. Center stiles would be -2 - 1 = -3, so their line is dropped. Drawer
             // and overlay are zeroed as well, so no line multiplied by the openings is left in
             // the list.
             BaseCutListInput in = StandardCabinet();
             in.boxes.NUMOPENS = "-2";
             in.boxes.DOOROVLY = " 0";
             in.BackThickness = 0;
             NoDrawer(in);
             return in;
         },
         {
             Row("2     ", " 23 1/4 ", " 33", "Ends"),
             Row("1     ", " 23 1/4 ", " 34 1/2 ", "Floor"),
             Row("1     ", " 4 3/4 ", " 36", "Kick"),
             Row("1     ", " 4 3/4 ", " 34 1/2 ", "Bottom Brace"),
             Row("1     ", " 3 1/2 ", " 34 1/2 ", "Nailer"),
             "",
             Row("2     ", " 1 1/2 ", " 29", "Stiles"),
             Row("1     ", " 1 1/2 ", " 33", "Apron"),
             Row("1     ", " 1 1/2 ", " 33", "Bottom Rail"),
             "",
             "",
             Row("2     ", " 3", " 22 1/2 ", "Top Supports"),
         }},
        // Box material 0 on a standard cabinet: face frame, fronts and doors.
        {"StandardFramesOnly",
         [] {
             // Without box material the bottom rail is cut per opening and not in one piece: (45 -
             // 2 x 1 1/2) / 3 = 14, the same as the rails. Drawer fronts come before the doors
             // here, the other way round from the full list.
             BaseCutListInput in = StandardCabinet();
             in.boxes.CABLGTH = " 48";
             in.boxes.NUMOPENS = " 3";
             in.boxes.BMATTHCK = " 0";
             in.BoxMaterialThickness = 0;
             return in;
         },
         {
             Row("2     ", " 1 1/2 ", " 29", "Stiles"),
             Row("2     ", " 1 1/2 ", " 26", "Center Stile(s)"),
             Row("1     ", " 1 1/2 ", " 45", "Apron"),
             Row("3     ", " 1 1/2 ", " 14", "Rail(s)"),
             Row("3     ", " 1 1/2 ", " 14", "Bottom Rail(s)"),
             "",
             Row("3     ", " 6 1/4 ", " 15", "Drawer Front(s)"),
             Row("3     ", " 15", " 19 3/4 ", "Door(s)"),
         }},
        {"StandardFramesOnlyShortest",
         [] {
             // The empty line after the frame parts is written even though no fronts or doors
             // follow, so the list ends with it. With one opening there is no center stile and the
             // bottom rail is as long as the apron, 24 - 3 = 21.
             BaseCutListInput in = StandardCabinet();
             in.boxes.CABLGTH = " 24";
             in.boxes.NUMOPENS = " 1";
             in.boxes.BMATTHCK = " 0";
             in.boxes.DOOROVLY = " 0";
             in.BoxMaterialThickness = 0;
             NoDrawer(in);
             return in;
         },
         {
             Row("2     ", " 1 1/2 ", " 29", "Stiles"),
             Row("1     ", " 1 1/2 ", " 21", "Apron"),
             Row("1     ", " 1 1/2 ", " 21", "Bottom Rail(s)"),
             "",
         }},
        // Outside corner, drawer left: every line (26, five empty).
        {"OutsideCornerDrawerLeft", OutsideCorner,
         {
             Row("1     ", " 19 1/4 ", " 33", "Left End"),
             Row("1     ", " 22 1/2 ", " 33", "Right End"),
             Row("2     ", " 18 1/2 ", " 7", "Short Partition"),
             Row("1     ", " 22 1/2 ", " 18 1/2 ", "Floor"),
             Row("1     ", " 4 3/4 ", " 21", "Left Kick"),
             Row("1     ", " 4 3/4 ", " 17", "Right Kick"),
             "",
             Row("4     ", " 1 1/2 ", " 29", "Stiles"),
             Row("1     ", " 1 1/2 ", " 21", "Left Apron"),
             Row("1     ", " 1 1/2 ", " 17", "Right Apron"),
             Row("1     ", " 1 1/2 ", " 21", "Left Bottom Rail"),
             Row("1     ", " 1 1/2 ", " 17", "Right Bottom Rail"),
             Row("1     ", " 1 1/2 ", " 21", "Left Rail"),
             Row("1     ", " 1 1/2 ", " 17", "Right Rail"),
             "",
             Row("2     ", " 4 1/2 ", " 21", "Drawer Sides"),
             Row("2     ", " 4 1/2 ", " 19", "Drawer Ends"),
             Row("1     ", " 19 7/16 ", " 20 7/16 ", "Drawer Bottom"),
             "",
             Row("1     ", " 22", " 19 3/4 ", "Left Door"),
             Row("1     ", " 18", " 19 3/4 ", "Right Door"),
             "",
             Row("1     ", " 6 1/4 ", " 22", "Left Drawer Front"),
             Row("1     ", " 6 1/4 ", " 18", "Right False Front"),
             "",
             Row("2     ", " 3", " 18 1/2 ", "Top Supports"),
         }},
        // Drawer right, box material 0 (still the outside-corner list), no doors.
        {"OutsideCornerDrawerRightNoBoxNoDoors",
         [] {
             // Moving the drawer swaps which front is false and takes the drawer from the right
             // opening: 17 - 2 = 15 for its ends. Short partitions and top supports now follow the
             // right side, 23 1/4, instead of the left.
             BaseCutListInput in = OutsideCorner();
             in.boxes.CABLGTH = "R";
             in.DrawerPosition = orbeny::Side::Right;
             // An outside corner has no frames-only form, so zero just stops the material from
             // being taken off: the right end is 23 1/4 instead of 22 1/2, and the floor 23 1/4 by
             // 19 1/4.
             in.boxes.BMATTHCK = " 0";
             in.BoxMaterialThickness = 0;
             in.boxes.DOOROVLY = " 0";
             return in;
         },
         {
             Row("1     ", " 19 1/4 ", " 33", "Left End"),
             Row("1     ", " 23 1/4 ", " 33", "Right End"),
             Row("2     ", " 23 1/4 ", " 7", "Short Partition"),
             Row("1     ", " 23 1/4 ", " 19 1/4 ", "Floor"),
             Row("1     ", " 4 3/4 ", " 21", "Left Kick"),
             Row("1     ", " 4 3/4 ", " 17", "Right Kick"),
             "",
             Row("4     ", " 1 1/2 ", " 29", "Stiles"),
             Row("1     ", " 1 1/2 ", " 21", "Left Apron"),
             Row("1     ", " 1 1/2 ", " 17", "Right Apron"),
             Row("1     ", " 1 1/2 ", " 21", "Left Bottom Rail"),
             Row("1     ", " 1 1/2 ", " 17", "Right Bottom Rail"),
             Row("1     ", " 1 1/2 ", " 21", "Left Rail"),
             Row("1     ", " 1 1/2 ", " 17", "Right Rail"),
             "",
             Row("2     ", " 4 1/2 ", " 21", "Drawer Sides"),
             Row("2     ", " 4 1/2 ", " 15", "Drawer Ends"),
             Row("1     ", " 15 7/16 ", " 20 7/16 ", "Drawer Bottom"),
             "",
             Row("1     ", " 6 1/4 ", " 21", "Left False Front"),
             Row("1     ", " 6 1/4 ", " 17", "Right Drawer Front"),
             "",
             Row("2     ", " 3", " 23 1/4 ", "Top Supports"),
         }},
        // No drawer, no doors: the shortest outside-corner list (13 lines).
        {"OutsideCornerShortest",
         [] {
             // Here the empty lines go with their groups, so one remains between the frame and the
             // top supports. The standard family keeps two when drawers and doors are both absent.
             BaseCutListInput in = OutsideCorner();
             in.boxes.DOOROVLY = " 0";
             NoDrawer(in);
             return in;
         },
         {
             Row("1     ", " 19 1/4 ", " 33", "Left End"),
             Row("1     ", " 22 1/2 ", " 33", "Right End"),
             Row("1     ", " 22 1/2 ", " 18 1/2 ", "Floor"),
             Row("1     ", " 4 3/4 ", " 21", "Left Kick"),
             Row("1     ", " 4 3/4 ", " 17", "Right Kick"),
             "",
             Row("4     ", " 1 1/2 ", " 29", "Stiles"),
             Row("1     ", " 1 1/2 ", " 21", "Left Apron"),
             Row("1     ", " 1 1/2 ", " 17", "Right Apron"),
             Row("1     ", " 1 1/2 ", " 21", "Left Bottom Rail"),
             Row("1     ", " 1 1/2 ", " 17", "Right Bottom Rail"),
             "",
             Row("2     ", " 3", " 18 1/2 ", "Top Supports"),
         }},
    };
    return cases;
}

using namedcases::PrintTo;

// Adds nothing to the gtest base class; it ties the name of the suite to ListCase so that the
// table can be fed to it.
class BaseCutListGolden : public ::testing::TestWithParam<ListCase> {};

// Runs one case from input to finished list. It checks the kind of outcome first, then the number
// of lines, then each line, so a failure is reported at the earliest point where it makes sense.
TEST_P(BaseCutListGolden, ListsEveryLineAsWorkedOut)
{
    const ListCase& c = GetParam();
    const BaseCutListInput input = c.input();
    BaseWorkValues work;
    const BaseCutListResult result = ProduceBaseCutList(input, work);
    // The text after << is evaluated on failure alone, which is when the outcome holds a refusal
    // and std::get can fetch its message.
    ASSERT_TRUE(std::holds_alternative<BaseCutList>(result.outcome))
        << std::get<CutListRefusal>(result.outcome).refusal.text;
    const BaseCutList& list = std::get<BaseCutList>(result.outcome);
    // Must be an ASSERT: the loop below indexes both vectors up to the expected size and would run
    // past the end of a shorter list.
    ASSERT_EQ(list.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(list.lines[i], c.lines[i]) << "line " << i + 1;
    // The job name keeps its trailing blanks while the cabinet ID has none. Both come from the
    // standard cabinet, which no case gives another name or ID.
    EXPECT_EQ(list.jobName, "SMITH KITCHEN       ");
    EXPECT_EQ(list.cabinetId, "B1");
}

// ByName turns the name member into the test name, so the names in the table have to be unique and
// made of characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(AllTypesAndForms, BaseCutListGolden, ::testing::ValuesIn(ListCases()),
                         namedcases::ByName{});

// The same 36" cabinet under the other two types: a slide-in loses 3 and a standard corner 2 1/4,
// against 1 1/2 for "S".
TEST(BaseCutList, SlideInAndStandardCornerBoxWidths)
{
    // The three box widths of the standard family ("S" 34.5 from the golden list).
    struct { const char* type; const char* floorLine; } cases[] = {
        {"SS", "         1      23           X    33           Floor"},
        {"SC", "         1      23           X    33 3/4       Floor"},
    };
    for (const auto& c : cases) {
        BaseCutListInput in = StandardCabinet();
        in.CabinetType = orbeny::ParseCabinetType(c.type);
        BaseWorkValues work;
        const auto list = std::get<BaseCutList>(ProduceBaseCutList(in, work).outcome);
        // Index 2 is the floor because two openings give ends, short partitions and then the
        // floor. From four openings on, a Partition(s) line would push it to index 3.
        EXPECT_EQ(list.lines.at(2), c.floorLine) << c.type;
        // Index 8 follows the empty line after the back. The stiles are the same for both types,
        // which shows that the type changes the box width and leaves this part of the frame alone.
        EXPECT_EQ(list.lines.at(8), "         2      1 1/2        X    29           Stiles")
            << c.type;
    }
}

} // namespace
} // namespace vlwin
