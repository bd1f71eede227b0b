// Overhead cut lists: golden lists worked out by hand for every type, full and
// frames-only, from the standards and custom; the work values, the partition
// rule, the Enter order and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "main/overhead/core/overheadcutlist.h"
#include "basecabinetdata.h"
#include "overheadcabinetdata.h"
#include "namedcases.h"

namespace vlwin {
namespace {

using basecabdata::Row;
using ovhdcabdata::OverheadStandards;
using ovhdcabdata::StandardCabinet;

// Input and standards are held together by value, so each test damages or adjusts its own copy.
// The standards are not read-only to the code under test: producing a list writes the rail heights
// and the corner depth back into them.
struct Cabinet {
    OverheadInput in;
    ConstructionStandards standards;
};

Cabinet Standard(const std::string& type = "S")
{
    return {StandardCabinet(type), OverheadStandards()};
}

// A cabinet typed in on the custom path: every box, and the box material
// thickness that BMATTHCK keeps.
Cabinet Custom(const std::string& type, const OverheadBoxTexts& boxes, float boxMaterial)
{
    Cabinet c = Standard(type);
    c.in.DataSource = orbeny::DataSource::Custom;
    c.in.boxes = boxes;
    // The box material is given twice, as text in the boxes and as this number. The number decides
    // between a full list and frames only, so a custom case has to pass the same value in both
    // places.
    c.standards.BoxMaterialThickness = boxMaterial;
    return c;
}

OverheadBoxTexts Boxes(const char* id, const char* length, const char* height, const char* depth,
                       const char* openings, const char* stile, const char* centerStile,
                       const char* topRail, const char* bottomRail, const char* boxMaterial,
                       const char* overlay, const char* cornerDepth = "")
{
    // The texts fill the members by position, and nearly all parameters have the same type, so two
    // swapped arguments compile without complaint and show up only as wrong sizes. The corner
    // depth may stay empty because only a blind end needs it.
    return OverheadBoxTexts{id,          length,  height,      depth,   openings, stile,
                            centerStile, topRail, bottomRail, boxMaterial, overlay, cornerDepth};
}

// Takes the cabinet by non-const reference, since the call changes its standards. A caller can
// look at them afterwards, together with the work values.
OverheadCutListResult Produce(Cabinet& c, WorkValues& work)
{
    return ProduceOverheadCutList(c.in, c.standards, work);
}

// Takes a copy, so the caller's cabinet keeps its standards. A refusal is reported as a failure
// with its text and box, and an empty list is returned, because std::get on the wrong alternative
// would throw.
std::vector<std::string> ListOf(Cabinet c)
{
    WorkValues work;
    OverheadCutListResult result = Produce(c, work);
    if (const auto* refused = std::get_if<CutListRefusal>(&result)) {
        ADD_FAILURE() << "refused: " << refused->refusal.text << " (" << refused->refusal.focusBox << ")";
        return {};
    }
    return std::get<OverheadCutList>(result).lines;
}

// Works on the caller's cabinet and work values, unlike ListOf, because the refusal tests check
// what was or was not written before the refusal. If a list comes back instead, the failure is
// recorded and an empty refusal is returned, so the caller's own checks still run.
CutListRefusal RefusalOf(Cabinet& c, WorkValues& work)
{
    OverheadCutListResult result = Produce(c, work);
    if (!std::holds_alternative<CutListRefusal>(result)) {
        ADD_FAILURE() << "listed, expected a refusal";
        return {};
    }
    return std::get<CutListRefusal>(result);
}

struct ListCase {
    const char* name;
    // A function and not a finished cabinet, so each case can be written as a few changes to a
    // standard one, and the cabinet is built only when its test runs.
    std::function<Cabinet()> cabinet;
    std::vector<std::string> lines;
};

// Standards of every case: face 3/4, back 1/4 overlaying the ends by 1/2, door
// overlays 3/8 top and 1/4 bottom, nailers 3 and 2 1/2, corner stile 3.
const std::vector<ListCase>& ListCases()
{
    // Local to the function, so the table is built on the first call and does not depend on the
    // order in which globals are initialised. The returned reference stays valid until the program
    // ends.
    static const std::vector<ListCase> cases = {
        // 30 x 30 x 12, 2 openings. Ends 12 - 3/4; top and bottom 11 1/4 - 1/4
        // deep, 30 - 1 1/2 long; back 28 1/2 + 1; door 30 - 3 1/2 + 5/8 high,
        // (30 - (2 + 3)) / 2 + 1 wide; openings 27 1/8 - 5/8 high. Every cell
        // spelled out once.
        {"StandardFromStandards", [] { return Standard("S"); },
         {
             "         2      11 1/4       X    30           Ends",
             "         2      11           X    28 1/2       Top and Bottom",
             "         1      3            X    28 1/2       Upper Nailer",
             "         1      2 1/2        X    28 1/2       Lower Nailer",
             "         1      30           X    29 1/2       Back",
             "",
             "         2      1 1/2        X    30           Stiles",
             "         1      2            X    26 1/2       Center Stile(s)",
             "         1      1 1/2        X    27           Top Rail",
             "         1      2            X    27           Bottom Rail",
             "",
             "         2      13 1/2       X    27 1/8       Door(s)",
         }},
        // 48 long, 3 openings: Int(3/2 - 1) = 0 partitions, raised to 1 (48 > 36,
        // 30 > 24); box and rails 48 - 3; doors (48 - (4 + 3)) / 3 + 1 =
        // 14.6666667, whose 64ths below 14 2/3 are 42.
        {"SlideInPartitionByTheRule",
         [] {
             // The remaining cells follow from the standards: the partition is (30 - 2) - 3/4 = 27
             // 1/4 high, the back 45 + 1 = 46 long for an overlay of 1/2 at each end, and 3
             // openings need 2 center stiles.
             Cabinet c = Standard("SS");
             c.in.boxes.CABLGTH = " 48";
             c.in.boxes.NUMOPENS = " 3";
             return c;
         },
         {
             Row("2     ", " 11 1/4 ", " 30", "Ends"),
             Row("1     ", " 11", " 27 1/4 ", "Partition(s)"),
             Row("2     ", " 11", " 45", "Top and Bottom"),
             Row("1     ", " 3", " 45", "Upper Nailer"),
             Row("1     ", " 2 1/2 ", " 45", "Lower Nailer"),
             Row("1     ", " 30", " 46", "Back"),
             "",
             Row("2     ", " 1 1/2 ", " 30", "Stiles"),
             Row("2     ", " 2", " 26 1/2 ", "Center Stile(s)"),
             Row("1     ", " 1 1/2 ", " 45", "Top Rail"),
             Row("1     ", " 2", " 45", "Bottom Rail"),
             "",
             Row("3     ", " 14 21/32 ", " 27 1/8 ", "Door(s)"),
         }},
        // Custom standard corner: 36 x 42 x 13, 4 openings, box 5/8. Box
        // (36 - 5/8) - 1 3/4 and (36 - 1 3/4) - 5/8 wide; one partition
        // (42 - 1 1/4) - 5/8 high; rails 36 - 3 1/2; doors (36 - (4 1/2 +
        // 3 1/2)) / 4 + 3/4 wide, 42 - 3 1/2 + 5/8 high.
        {"StandardCornerCustom",
         [] {
             // The partition here comes from the openings alone, 4 / 2 - 1 = 1. At exactly 36 long
             // the cabinet would not qualify for the raise from 0 to 1. The back is 33 5/8 + 1 =
             // 34 5/8 long.
             return Custom("SC", Boxes("W3", " 36", " 42", " 13", " 4", " 1.75", " 1.5", " 2.25",
                                       " 1.25", " .625", " .375"),
                           0.625f);
         },
         {
             Row("2     ", " 12 1/4 ", " 42", "Ends"),
             Row("1     ", " 12", " 40 1/8 ", "Partition(s)"),
             Row("2     ", " 12", " 33 5/8 ", "Top and Bottom"),
             Row("1     ", " 3", " 33 5/8 ", "Upper Nailer"),
             Row("1     ", " 2 1/2 ", " 33 5/8 ", "Lower Nailer"),
             Row("1     ", " 42", " 34 5/8 ", "Back"),
             "",
             Row("2     ", " 1 3/4 ", " 42", "Stiles"),
             Row("3     ", " 1 1/2 ", " 38 1/2 ", "Center Stile(s)"),
             Row("1     ", " 2 1/4 ", " 32 1/2 ", "Top Rail"),
             Row("1     ", " 1 1/4 ", " 32 1/2 ", "Bottom Rail"),
             "",
             Row("4     ", " 7 3/4 ", " 39 1/8 ", "Door(s)"),
         }},
        // Corner without a back: top and bottom as deep as the ends, no "Back";
        // one stile and the corner stile; box (30 - 3/4) - 3, rails 30 - 1 1/2,
        // doors (30 - (2 + 4 1/2)) / 2 + 1.
        {"CornerWithoutBack",
         [] {
             Cabinet c = Standard("C");
             // A back thickness of 0 means no back at all. The "Back" line disappears although the
             // overlay is still 1/2, and nothing is taken off the depth of the top and bottom.
             c.standards.BackThickness = 0;
             return c;
         },
         {
             Row("2     ", " 11 1/4 ", " 30", "Ends"),
             Row("2     ", " 11 1/4 ", " 26 1/4 ", "Top and Bottom"),
             Row("1     ", " 3", " 26 1/4 ", "Upper Nailer"),
             Row("1     ", " 2 1/2 ", " 26 1/4 ", "Lower Nailer"),
             "",
             Row("1     ", " 1 1/2 ", " 30", "Stile"),
             Row("1     ", " 3", " 26 1/2 ", "Corner Stile"),
             Row("1     ", " 2", " 26 1/2 ", "Center Stile(s)"),
             Row("1     ", " 1 1/2 ", " 28 1/2 ", "Top Rail"),
             Row("1     ", " 2", " 28 1/2 ", "Bottom Rail"),
             "",
             Row("2     ", " 12 3/4 ", " 27 1/8 ", "Door(s)"),
         }},
        // Custom corner 42 x 36 x 13, 3 openings, box 5/8: Int(3/2 - 1) = 0
        // partitions, raised to 1 (42 > 36, 36 > 24), (36 - 1 1/2) - 5/8 high;
        // box (42 - 5/8) - 3; back 1 + 38 3/8; rails 42 - 1 3/4; openings
        // 36 - 3 1/2 high; doors (42 - (3 + 4 3/4)) / 3 + 1 = 12.4166670,
        // whose 64ths below 12.4171670 are 26, and 33 1/8 high.
        {"CornerCustom",
         [] {
             // The corner stile is cut to fit between the rails, 36 - 3 1/2 = 32 1/2, while the
             // plain stile runs the full height of 36. That is why they are two lines here and not
             // one "Stiles" line with a count of 2.
             return Custom("C", Boxes("W4", " 42", " 36", " 13", " 3", " 1.75", " 1.5", " 2",
                                      " 1.5", " .625", " .5"),
                           0.625f);
         },
         {
             Row("2     ", " 12 1/4 ", " 36", "Ends"),
             Row("1     ", " 12", " 33 7/8 ", "Partition(s)"),
             Row("2     ", " 12", " 38 3/8 ", "Top and Bottom"),
             Row("1     ", " 3", " 38 3/8 ", "Upper Nailer"),
             Row("1     ", " 2 1/2 ", " 38 3/8 ", "Lower Nailer"),
             Row("1     ", " 36", " 39 3/8 ", "Back"),
             "",
             Row("1     ", " 1 3/4 ", " 36", "Stile"),
             Row("1     ", " 3", " 32 1/2 ", "Corner Stile"),
             Row("2     ", " 1 1/2 ", " 32 1/2 ", "Center Stile(s)"),
             Row("1     ", " 2", " 40 1/4 ", "Top Rail"),
             Row("1     ", " 1 1/2 ", " 40 1/4 ", "Bottom Rail"),
             "",
             Row("3     ", " 12 13/32 ", " 33 1/8 ", "Door(s)"),
         }},
        // Blind end 48 1/2 long, corner depth 24: the blind-end length 48; box
        // 48 - 1 1/2, rails 48 - 1 1/2; blind corner stile 3 + 2; doors
        // (48 - (2 + 28 1/2)) / 2 + 1; no partition (48 1/2 - 24 is not over 36).
        {"BlindEndFromStandards",
         [] {
             // The blind end is measured 1/2 short of the typed length, which turns 48 1/2 into
             // 48. The 28 1/2 taken off for the doors is the corner depth 24 plus the corner stile
             // 3 plus one stile of 1 1/2, giving 17 1/2 / 2 + 1 = 9 3/4.
             Cabinet c = Standard("BE");
             c.in.boxes.CABLGTH = " 48.5";
             c.in.boxes.CCDPTH = " 24";
             c.standards.OverheadCornerDepth = 24;
             return c;
         },
         {
             Row("2     ", " 11 1/4 ", " 30", "Ends"),
             Row("2     ", " 11", " 46 1/2 ", "Top and Bottom"),
             Row("1     ", " 3", " 46 1/2 ", "Upper Nailer"),
             Row("1     ", " 2 1/2 ", " 46 1/2 ", "Lower Nailer"),
             Row("1     ", " 30", " 47 1/2 ", "Back"),
             "",
             Row("2     ", " 1 1/2 ", " 30", "Stiles"),
             Row("1     ", " 5", " 26 1/2 ", "Blind Corner Stile"),
             Row("1     ", " 2", " 26 1/2 ", "Center Stile(s)"),
             Row("1     ", " 1 1/2 ", " 46 1/2 ", "Top Rail"),
             Row("1     ", " 2", " 46 1/2 ", "Bottom Rail"),
             "",
             Row("2     ", " 9 3/4 ", " 27 1/8 ", "Door(s)"),
         }},
        // Custom blind end 60 x 36, 3 openings, corner depth 20: Int((3 + 1)/2
        // - 1) = 1 partition (36 - 3) - 3/4 high; box 59 1/2 - 1 1/2, rails
        // 59 1/2 - 2; doors (59 1/2 - (3 + 25)) / 3 + 1/2 wide, 36 - 5 + 5/8 high.
        {"BlindEndCustom",
         [] {
             // The same sum with other stiles: 20 + 3 + 2 = 25 for the blind part and two center
             // stiles of 1 1/2, so 31 1/2 / 3 + 1/2 = 11. The partition count rounds up an odd
             // number of openings before halving, unlike the other types.
             Cabinet c = Custom("BE", Boxes("W5", " 60", " 36", " 12", " 3", " 2", " 1.5", " 2",
                                            " 3", " .75", " .25", " 20"),
                                0.75f);
             c.standards.OverheadCornerDepth = 20;
             return c;
         },
         {
             Row("2     ", " 11 1/4 ", " 36", "Ends"),
             Row("1     ", " 11", " 32 1/4 ", "Partition(s)"),
             Row("2     ", " 11", " 58", "Top and Bottom"),
             Row("1     ", " 3", " 58", "Upper Nailer"),
             Row("1     ", " 2 1/2 ", " 58", "Lower Nailer"),
             Row("1     ", " 36", " 59", "Back"),
             "",
             Row("2     ", " 2", " 36", "Stiles"),
             Row("1     ", " 5", " 31", "Blind Corner Stile"),
             Row("2     ", " 1 1/2 ", " 31", "Center Stile(s)"),
             Row("1     ", " 2", " 57 1/2 ", "Top Rail"),
             Row("1     ", " 3", " 57 1/2 ", "Bottom Rail"),
             "",
             Row("3     ", " 11", " 31 5/8 ", "Door(s)"),
         }},
        // Custom 144" standard with 12 openings: 5 partitions; the counts 11 and
        // 12 keep their 5 blanks and push the rest of their lines one column.
        {"StandardCustomTwelveOpenings",
         [] {
             // Worked through: 12 / 2 - 1 = 5 partitions, and 11 center stiles take 16 1/2. The
             // doors are (144 - (16 1/2 + 3)) / 12 + 1 = 11 3/8 wide.
             return Custom("S", Boxes("W6", " 144", " 30", " 12", " 12", " 1.5", " 1.5", " 1.5",
                                      " 2", " .75", " .5"),
                           0.75f);
         },
         {
             Row("2     ", " 11 1/4 ", " 30", "Ends"),
             Row("5     ", " 11", " 27 1/4 ", "Partition(s)"),
             Row("2     ", " 11", " 142 1/2 ", "Top and Bottom"),
             Row("1     ", " 3", " 142 1/2 ", "Upper Nailer"),
             Row("1     ", " 2 1/2 ", " 142 1/2 ", "Lower Nailer"),
             Row("1     ", " 30", " 143 1/2 ", "Back"),
             "",
             Row("2     ", " 1 1/2 ", " 30", "Stiles"),
             "         11      1 1/2        X    26 1/2       Center Stile(s)",
             Row("1     ", " 1 1/2 ", " 141", "Top Rail"),
             Row("1     ", " 2", " 141", "Bottom Rail"),
             "",
             "         12      11 3/8       X    27 1/8       Door(s)",
         }},
        // Box material 0: face-frame parts and doors only.
        {"FramesOnlyFromStandards",
         [] {
             // Leaves out the ends, box parts, nailers and back, and also the blank line that
             // would separate them, so the list begins with the stiles.
             Cabinet c = Standard("S");
             c.in.boxes.BMATTHCK = " 0";
             c.standards.BoxMaterialThickness = 0;
             return c;
         },
         {
             Row("2     ", " 1 1/2 ", " 30", "Stiles"),
             Row("1     ", " 2", " 26 1/2 ", "Center Stile(s)"),
             Row("1     ", " 1 1/2 ", " 27", "Top Rail"),
             Row("1     ", " 2", " 27", "Bottom Rail"),
             "",
             Row("2     ", " 13 1/2 ", " 27 1/8 ", "Door(s)"),
         }},
        // Two and a half openings: the counts are written as numbers, 1.5
        // center stiles and 2.5 doors of (30 - 6) / 2.5 + 1 = 10.6, whose
        // 64ths below 10.6005 are 38.
        {"FramesOnlyFractionalOpenings",
         [] {
             // Only the number in the standards is set to 0 here, and the text in BMATTHCK keeps
             // its value. The list is still frames only, which shows that the text is not
             // consulted. The 0.0005 added before cutting to 64ths keeps a size that sits a hair
             // below an exact 64th from dropping to the next lower one.
             Cabinet c = Standard("S");
             c.in.boxes.NUMOPENS = " 2.5";
             c.standards.BoxMaterialThickness = 0;
             return c;
         },
         {
             Row("2     ", " 1 1/2 ", " 30", "Stiles"),
             "         1.5      2            X    26 1/2       Center Stile(s)",
             Row("1     ", " 1 1/2 ", " 27", "Top Rail"),
             Row("1     ", " 2", " 27", "Bottom Rail"),
             "",
             "         2.5      10 19/32     X    27 1/8       Door(s)",
         }},
        // A negative count passes the check: no center stile (-3), and -2
        // doors of (30 - (-6 + 3)) / -2 + 1 = -15 1/2, written from the whole
        // inch below (-16) and the half above it.
        {"FramesOnlyNegativeOpenings",
         [] {
             Cabinet c = Standard("S");
             c.in.boxes.NUMOPENS = "-2";
             c.standards.BoxMaterialThickness = 0;
             return c;
         },
         {
             Row("2     ", " 1 1/2 ", " 30", "Stiles"),
             Row("1     ", " 1 1/2 ", " 27", "Top Rail"),
             Row("1     ", " 2", " 27", "Bottom Rail"),
             "",
             Row("-2     ", "-16 1/2 ", " 27 1/8 ", "Door(s)"),
         }},
        // Custom frames only with a negative box material: one opening (no
        // center stile), no overlay (no doors), an empty bottom rail box (0).
        {"FramesOnlyCustom",
         [] {
             // Parts drop out by different rules. A count of 0 removes the center stiles and an
             // overlay of 0 removes the doors along with the blank line before them, but a rail of
             // height 0 is still listed.
             return Custom("S", Boxes("W7", " 24.25", " 18", " 12", " 1", " 1.25", " 2", " 1.75", "",
                                      "-.5", " 0"),
                           -0.5f);
         },
         {
             Row("2     ", " 1 1/4 ", " 18", "Stiles"),
             Row("1     ", " 1 3/4 ", " 21 3/4 ", "Top Rail"),
             Row("1     ", " 0", " 21 3/4 ", "Bottom Rail"),
         }},
    };
    return cases;
}

using namedcases::PrintTo;

class OverheadCutLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(OverheadCutLists, LineByLine)
{
    // The whole list is compared at once, so a missing, extra or misplaced line fails as well as a
    // wrong size. The blank separator lines count too.
    EXPECT_EQ(ListOf(GetParam().cabinet()), GetParam().lines);
}

// gtest requires the generated names to be unique within the suite and made of letters, digits and
// underscores, so a new case needs a name that keeps to this.
INSTANTIATE_TEST_SUITE_P(Goldens, OverheadCutLists, ::testing::ValuesIn(ListCases()),
                         namedcases::ByName{});

TEST(OverheadCutListRows, EndsRowIsFiftyOneCharacters)
{
    // "Ends" begins in column 48 and takes 4 characters, 47 + 4 = 51. The row is therefore not
    // padded after the name, and a shifted column changes the length.
    EXPECT_EQ(ListOf(Standard()).front().size(), 51u);
}

TEST(OverheadCutListHandOver, JobNameUntrimmedAndCabinetIdAsTyped)
{
    Cabinet c = Standard();
    // The job name keeps its blanks up to 20 characters on the way into the result, in contrast to
    // loading, where names are trimmed. An empty cabinet id is handed on as well and is no reason
    // for a refusal.
    c.in.JobName = "SMITH KITCHEN       ";
    c.in.boxes.CABID = "";
    WorkValues work;
    const OverheadCutListResult result = Produce(c, work);
    ASSERT_TRUE(std::holds_alternative<OverheadCutList>(result));
    EXPECT_EQ(std::get<OverheadCutList>(result).jobName, "SMITH KITCHEN       ");
    EXPECT_EQ(std::get<OverheadCutList>(result).cabinetId, "");
}

TEST(OverheadCutListWorkValues, LeftForTheOtherRoutines)
{
    Cabinet c = Standard();
    // The two rail boxes replace the standards' heights, and an empty box counts as 0 instead of
    // leaving the old value. Both results stay in the standards after the call.
    c.in.boxes.TRHGT = " 1.75";
    c.in.boxes.BRHGT = "";
    c.standards.OverheadCornerDepth = 12; // a blind end's, before
    WorkValues work;
    work.DrawerSideLength = 7; // not an overhead value: kept
    ASSERT_TRUE(std::holds_alternative<OverheadCutList>(Produce(c, work)));
    EXPECT_EQ(c.standards.TopRailHeight, 1.75f);
    EXPECT_EQ(c.standards.OverheadBottomRailHeight, 0);
    EXPECT_EQ(c.standards.OverheadCornerDepth, 0);
    // 12 deep less the 3/4 face frame. Exact comparison works for these values because they are
    // multiples of 1/4, which a float holds without rounding.
    EXPECT_EQ(work.EndDepth, 11.25f);
    EXPECT_EQ(work.EndHeight, 30);
    EXPECT_EQ(work.BoxHeight, 30);
    EXPECT_EQ(work.PartitionHeight, 29.25f); // (30 - 0) - 3/4
    EXPECT_EQ(work.InsideBoxWidth, 28.5f);
    EXPECT_EQ(work.FloorWidth, 28.5f);
    // (30 - (2 + 3)) / 2 = 12 1/2 with one center stile and two stiles. The door width below is
    // this opening plus the overlay of 1/2 on both sides, 13 1/2.
    EXPECT_EQ(work.DoorOpeningWidth, 12.5f);
    EXPECT_EQ(work.RailLength, 27);
    EXPECT_EQ(work.DoorWidth, 13.5f);
    EXPECT_EQ(work.PartitionCount, 0);
    EXPECT_EQ(work.DrawerSideLength, 7);
}

TEST(OverheadCutListWorkValues, WidthsByType)
{
    // L 30, box 3/4, stiles 1 1/2, center stile 2, corner stile 3, 2 openings;
    // the blind end (corner depth 12) measures from 29 1/2.
    struct Case {
        const char* type;
        float insideBox, floor, opening, rail;
    };
    // The box widths come from different deductions: "S" loses 1 1/2, "SS" 3, "SC" 3/4 + 1 1/2 and
    // "C" 3/4 + 3, all from 30, and "BE" 1 1/2 from 29 1/2. The corner's opening is (30 - (2 + 1
    // 1/2 + 3)) / 2 = 11 3/4. The floor is as wide as the inside of the box in each case.
    const Case cases[] = {
        {"S", 28.5f, 28.5f, 12.5f, 27},
        {"SS", 27, 27, 12.5f, 27},
        {"SC", 27.75f, 27.75f, 12.5f, 27},
        {"C", 26.25f, 26.25f, 11.75f, 28.5f},
        {"BE", 28, 28, 5.5f, 28}, // (29 1/2 - (2 + 16 1/2)) / 2
        {"XX", 28.5f, 28.5f, 12.5f, 27}, // any other code: as "S"
    };
    for (const Case& t : cases) {
        Cabinet c = Standard(t.type);
        // Set for every type, though only the blind end's numbers depend on it: 12 + 3 + 1 1/2
        // gives the 16 1/2 in its opening. For the others it must have no effect.
        c.in.boxes.CCDPTH = " 12";
        WorkValues work;
        ASSERT_TRUE(std::holds_alternative<OverheadCutList>(Produce(c, work))) << t.type;
        EXPECT_EQ(work.InsideBoxWidth, t.insideBox) << t.type;
        EXPECT_EQ(work.FloorWidth, t.floor) << t.type;
        EXPECT_EQ(work.DoorOpeningWidth, t.opening) << t.type;
        EXPECT_EQ(work.RailLength, t.rail) << t.type;
    }
}

TEST(OverheadCutListWorkValues, PartitionCountAndItsRule)
{
    struct Case {
        const char* type;
        const char* length;
        const char* height;
        const char* openings;
        const char* cornerDepth;
        float count;
    };
    // The count is Int(openings / 2 - 1), and for a blind end Int((openings + 1) / 2 - 1). Int
    // rounds down, so one opening gives Int(-0.5) = -1. Only an exact 0 is raised to 1, and only
    // when the cabinet is over 36 long and over 24 high; a blind end first takes its corner depth
    // off the length, so 60 - 20 = 40 qualifies.
    const Case cases[] = {
        {"S", " 48", " 30", " 2", "", 1},   // 0, raised: longer than 36, higher than 24
        {"S", " 36", " 30", " 2", "", 0},   // not longer than 36
        {"S", " 48", " 24", " 2", "", 0},   // not higher than 24
        {"S", " 48", " 30", " 1", "", -1},  // negative stays
        {"S", " 30", " 30", " 4", "", 1},
        {"SC", " 30", " 30", " 5", "", 1},
        {"SS", " 30", " 30", " 7", "", 2},
        {"C", " 48", " 30", " 2.5", "", 1}, // Int(0.25) = 0, raised
        {"S", " 30", " 30", "-2", "", -2},
        {"BE", " 60", " 30", " 2", " 24", 0}, // 60 - 24 is not over 36
        {"BE", " 60", " 30", " 2", " 20", 1},
        {"BE", " 60", " 30", " 1", " 20", 1}, // Int(0) = 0, raised
        {"BE", " 30", " 30", " 3", " 12", 1},
        {"BE", " 30", " 30", " 4", " 12", 1},
        {"BE", " 30", " 30", " 6", " 12", 2},
    };
    for (const Case& t : cases) {
        Cabinet c = Standard(t.type);
        c.in.boxes.CABLGTH = t.length;
        c.in.boxes.CABHGT = t.height;
        c.in.boxes.NUMOPENS = t.openings;
        // Empty for the types that have no corner depth, which also shows that they are not
        // refused for it. The blind ends must have a number here, or the production would stop
        // before the count is worked out.
        c.in.boxes.CCDPTH = t.cornerDepth;
        WorkValues work;
        // A failed ASSERT ends the whole test and not just this turn, so the case is written out
        // with it. Without that text, nothing would show which row stopped the loop.
        ASSERT_TRUE(std::holds_alternative<OverheadCutList>(Produce(c, work)))
            << t.type << ' ' << t.length << ' ' << t.openings;
        EXPECT_EQ(work.PartitionCount, t.count) << t.type << ' ' << t.length << ' ' << t.height
                                                << ' ' << t.openings << ' ' << t.cornerDepth;
    }
}

TEST(OverheadEnterOrder, SuccessorByDataSourceAndType)
{
    struct Case {
        const char* source;
        const char* type;
        const char* from;
        const char* to;
    };
    // With the standards, Enter skips from the length to the openings, because height and depth
    // are already filled in; a user who goes to the height box is led back through the depth. An
    // empty target means that there is no next box, as with no data source chosen or from
    // LEFTCHECK.
    const Case cases[] = {
        {"S", "BE", "CABID", "CABLGTH"},   {"S", "BE", "CABLGTH", "NUMOPENS"},
        {"S", "BE", "NUMOPENS", "CCDPTH"}, {"S", "BE", "CCDPTH", "LEFTCHECK"},
        {"S", "C", "NUMOPENS", "LEFTCHECK"}, {"S", "SS", "NUMOPENS", "PRDCLIST"},
        {"S", "S", "CABHGT", "CABDPTH"},   {"S", "S", "CABDPTH", "NUMOPENS"},
        {"C", "S", "CABLGTH", "CABHGT"},   {"C", "S", "NUMOPENS", "SWIDTH"},
        {"C", "S", "CSWIDTH", "TRHGT"},    {"C", "S", "BRHGT", "BMATTHCK"},
        {"C", "C", "DOOROVLY", "PRDCLIST"}, {"C", "BE", "DOOROVLY", "CCDPTH"},
        {" ", "S", "CABLGTH", ""},         {" ", "S", "NUMOPENS", ""},
        {"S", "C", "LEFTCHECK", ""},
    };
    for (const Case& t : cases)
        EXPECT_EQ(OverheadEnterSuccessor(orbeny::ParseDataSource(t.source), orbeny::ParseCabinetType(t.type), t.from), t.to)
            << t.source << ' ' << t.type << ' ' << t.from;

    using Order = std::vector<std::string>;
    // The full order names each box that is checked, including those Enter skips. It decides which
    // box gets the focus when several are bad, so the corner depth standing third is not just a
    // matter of display.
    EXPECT_EQ(OverheadEnterOrder(orbeny::DataSource::Standards, orbeny::CabinetType::BlindEnd),
              (Order{"CABLGTH", "NUMOPENS", "CCDPTH", "CABHGT", "CABDPTH", "SWIDTH", "CSWIDTH",
                     "TRHGT", "BRHGT", "BMATTHCK", "DOOROVLY"}));
    // No CCDPTH for a corner, even on the custom path. A box outside this order is not tested for
    // an empty value.
    EXPECT_EQ(OverheadEnterOrder(orbeny::DataSource::Custom, orbeny::CabinetType::Corner),
              (Order{"CABLGTH", "CABHGT", "CABDPTH", "NUMOPENS", "SWIDTH", "CSWIDTH", "TRHGT",
                     "BRHGT", "BMATTHCK", "DOOROVLY"}));
}

TEST(OverheadCutListChecks, NoOpeningsIsRefusedWhateverTheText)
{
    // These texts all read as 0, whether empty, padded, written with extra zeros or not a number
    // at all. The check looks at the value and not at the spelling.
    for (const char* text : {"", " 0", "0", " 0 ", "00", "0.0", "abc", "-"}) {
        Cabinet c = Standard("BE");
        c.in.boxes.NUMOPENS = text;
        c.in.boxes.CCDPTH = " 24";
        c.standards.OverheadCornerDepth = 24;
        WorkValues work;
        // A marker no calculation here would produce. Finding it unchanged shows that the refusal
        // comes before any door width is worked out.
        work.DoorWidth = 99;
        const CutListRefusal refused = RefusalOf(c, work);
        const Refusal& refusal = refused.refusal;
        EXPECT_EQ(refusal.title, "DATA ERROR") << '"' << text << '"';
        EXPECT_EQ(refusal.text, "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.");
        EXPECT_EQ(refusal.focusBox, ""); // the focus stays on Produce Cutlist
        EXPECT_TRUE(refused.clearsList);
        EXPECT_EQ(work.DoorWidth, 99);
        EXPECT_EQ(c.standards.OverheadCornerDepth, 24); // a blind end keeps it
    }
    // Only a count that reads as 0 is turned away. A negative count and a fraction below 1 both go
    // through and give a list.
    for (const char* text : {"-2", "0.5"}) {
        Cabinet c = Standard();
        c.in.boxes.NUMOPENS = text;
        EXPECT_FALSE(ListOf(c).empty()) << text;
    }
}

TEST(OverheadCutListChecks, RefusalResetsTheCornerDepthOfOtherTypes)
{
    Cabinet c = Standard("C");
    c.in.boxes.NUMOPENS = "";
    c.standards.OverheadCornerDepth = 24;
    // 9 differs from the 1.5 in the box data. It survives because the openings are checked before
    // the rails are taken over, whereas the corner depth is reset before that check. Moving either
    // step would change what a refused run leaves behind.
    c.standards.TopRailHeight = 9; // the rails are not taken
    WorkValues work;
    RefusalOf(c, work);
    EXPECT_EQ(c.standards.OverheadCornerDepth, 0);
    EXPECT_EQ(c.standards.TopRailHeight, 9);
}

TEST(OverheadCutListChecks, EmptyBoxesReadAsNumbers)
{
    struct Case {
        const char* source;
        const char* type;
        // Each entry pairs a pointer to a text member with the text to put there, so a case can
        // spoil one box or several without a setter for each.
        std::vector<std::pair<std::string OverheadBoxTexts::*, const char*>> texts;
        const char* focus; // nullptr: listed
    };
    // A lone "-" or "." reads as 0 and is treated like an empty box. A zero is refused for the
    // length, height, depth, stiles, overlay and a blind end's corner depth, but the rails may be
    // 0 and the box material is taken from the standards' number.
    const Case cases[] = {
        {"S", "S", {{&OverheadBoxTexts::CABLGTH, ""}}, "CABLGTH"},
        {"S", "S", {{&OverheadBoxTexts::CABHGT, ""}}, "CABHGT"},
        {"S", "S", {{&OverheadBoxTexts::CABDPTH, ""}}, "CABDPTH"},
        {"S", "S", {{&OverheadBoxTexts::SWIDTH, "-"}}, "SWIDTH"},
        {"S", "S", {{&OverheadBoxTexts::CSWIDTH, "."}}, "CSWIDTH"},
        {"S", "S", {{&OverheadBoxTexts::DOOROVLY, ""}}, "DOOROVLY"},
        {"S", "BE", {{&OverheadBoxTexts::CCDPTH, ""}}, "CCDPTH"},
        // Read as 0, or through the program-wide value: listed.
        {"S", "S", {{&OverheadBoxTexts::TRHGT, ""}}, nullptr},
        {"S", "S", {{&OverheadBoxTexts::BRHGT, ""}}, nullptr},
        {"S", "S", {{&OverheadBoxTexts::BMATTHCK, ""}}, nullptr},
        {"S", "C", {{&OverheadBoxTexts::CCDPTH, ""}}, nullptr},
        // The first in Enter order: with the standards the corner depth comes
        // right after the openings; custom, the boxes in screen order.
        {"S", "BE", {{&OverheadBoxTexts::CABHGT, ""}, {&OverheadBoxTexts::CCDPTH, ""}}, "CCDPTH"},
        {"C", "BE", {{&OverheadBoxTexts::CABHGT, ""}, {&OverheadBoxTexts::CCDPTH, ""}}, "CABHGT"},
        {"S", "S", {{&OverheadBoxTexts::SWIDTH, ""}, {&OverheadBoxTexts::CABLGTH, ""}}, "CABLGTH"},
    };
    for (const Case& t : cases) {
        Cabinet c = Standard(t.type);
        c.in.DataSource = orbeny::ParseDataSource(t.source);
        // Filled in before the case's own texts, which may overwrite it. Without this, a blind end
        // could be refused for its corner depth when the case is about another box.
        c.in.boxes.CCDPTH = " 12";
        for (const auto& [member, text] : t.texts) c.in.boxes.*member = text;
        WorkValues work;
        const OverheadCutListResult result = Produce(c, work);
        const auto* refused = std::get_if<CutListRefusal>(&result);
        if (!t.focus) {
            // gtest evaluates the streamed part only when the expectation fails, which is when the
            // pointer is not null. The dereference therefore never happens for a list that was
            // produced.
            EXPECT_EQ(refused, nullptr) << t.type << ' ' << refused->refusal.focusBox;
            continue;
        }
        ASSERT_NE(refused, nullptr) << t.type << ' ' << t.focus;
        EXPECT_EQ(refused->refusal.title, "DATA ERROR");
        EXPECT_EQ(refused->refusal.text, "YOU MUST ENTER A VALUE FOR EVERY DIMENSION.");
        EXPECT_EQ(refused->refusal.focusBox, t.focus) << t.source << ' ' << t.type;
        EXPECT_TRUE(refused->clearsList);
    }
}

TEST(OverheadCutListChecks, FramesOnlyIsForTheStandardTypeAlone)
{
    for (const char* type : {"SS", "SC", "C", "BE"}) {
        // Both 0 and a negative thickness mean frames only. The standard type accepts either, as
        // two of the listed cases show, and the other known types refuse both.
        for (float boxMaterial : {0.0f, -0.25f}) {
            Cabinet c = Standard(type);
            // Needed for the blind end, which would otherwise be refused for an empty dimension
            // and never reach the check this test is about.
            c.in.boxes.CCDPTH = " 12";
            c.in.boxes.TRHGT = " 1.75";
            c.standards.BoxMaterialThickness = boxMaterial;
            WorkValues work;
            const CutListRefusal refused = RefusalOf(c, work);
            const Refusal& refusal = refused.refusal;
            EXPECT_EQ(refusal.title, "FRAMES WITH/WITHOUT DOORS") << type;
            EXPECT_EQ(refusal.text,
                      "YOU MUST SELECT A STANDARD CABINET FOR LIST OF FACE FRAME PARTS AND/OR "
                      "DOORS ONLY!");
            EXPECT_EQ(refusal.focusBox, "");
            EXPECT_TRUE(refused.clearsList);
            // Everything was computed and stays set.
            EXPECT_EQ(work.BoxHeight, 30) << type;
            EXPECT_EQ(work.EndDepth, 11.25f) << type;
            EXPECT_NE(work.DoorWidth, 0) << type;
            EXPECT_EQ(c.standards.TopRailHeight, 1.75f) << type;
        }
    }
}

TEST(OverheadCutListChecks, SizesOnlyADamagedFileHoldsAreRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(Cabinet&)> damage;
        const char* focus;
    };
    // The focus tells the sources apart: a bad standard has no box on the screen, so the focus
    // name is empty, while a typed number names its own box. 1 followed by 39 zeros is more than a
    // float can hold; with 20 zeros it fits, but it is still refused as too large to list.
    const Case cases[] = {
        {"StandardNotANumber", [&](Cabinet& c) { c.standards.DoorOverlayTop = nan; }, ""},
        {"StandardInfinite", [&](Cabinet& c) { c.standards.UpperNailerHeight = inf; }, ""},
        {"LengthPastASingle",
         [](Cabinet& c) { c.in.boxes.CABLGTH = "1" + std::string(39, '0'); }, "CABLGTH"},
        {"LengthPastAListableSize",
         [](Cabinet& c) { c.in.boxes.CABLGTH = "1" + std::string(20, '0'); }, "CABLGTH"},
        {"OpeningsPastAListableCount",
         [](Cabinet& c) { c.in.boxes.NUMOPENS = "1" + std::string(20, '0'); }, "NUMOPENS"},
        {"TopRailPastASingle",
         [](Cabinet& c) { c.in.boxes.TRHGT = "9" + std::string(39, '9'); }, "TRHGT"},
    };
    for (const Case& t : cases) {
        Cabinet c = Standard();
        t.damage(c);
        WorkValues work;
        // Again a marker, here to show that the size check runs before the work values are
        // touched. A single infinite or not-a-number standard would otherwise spread into the
        // sizes computed from it.
        work.DoorWidth = 99;
        const Refusal refusal = RefusalOf(c, work).refusal;
        EXPECT_EQ(refusal.title, "DATA ERROR") << t.name;
        EXPECT_EQ(refusal.text, "A DIMENSION OR STANDARD IS TOO LARGE TO BE LISTED.") << t.name;
        EXPECT_EQ(refusal.focusBox, t.focus) << t.name;
        EXPECT_EQ(work.DoorWidth, 99) << t.name;
        // Holds for the oversized top rail as well: the box is judged before its value is stored,
        // so the standard's 1.5 is still there after the refusal.
        EXPECT_EQ(c.standards.TopRailHeight, 1.5f) << t.name;
    }
}

} // namespace
} // namespace vlwin
