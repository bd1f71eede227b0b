// Base cut list: input checks, refusals and the work values left for the
// printout, the save and the elevation.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "main/base/core/basecutlist.h"
#include "basecabinetdata.h"
#include "namedcases.h"

namespace vlwin {
namespace {

// The hand-worked 36" standard cabinet with a drawer (basecabinetdata.h).
BaseCutListInput StandardCabinet() { return basecabdata::StandardCutListInput(); }

// Work values as an earlier run, save or elevation may have left them.
BaseWorkValues EarlierValues()
{
    // Each number is exact in binary, so later tests can compare with EXPECT_EQ, and each differs
    // from what the standard cabinet gives: BoxHeight would become 29 and DoorOpeningWidth 15.75.
    // Whether a value survived a run or was overwritten can thus be told from the value alone.
    BaseWorkValues work;
    work.BoxHeight = 99.5f;
    work.BoxHeightText = " 99 1/2 ";
    work.DoorOpeningWidth = 11.25f;
    work.OcLeftOpeningWidth = 12.5f;
    work.BlindEndLength = 41.5;
    return work;
}

// Counterpart of EarlierValues, which must have filled the argument before the run. It leaves
// DoorWidthText unset, so finding that text still empty shows that formatting was not reached; a
// successful standard run would have put " 16 3/4 " there.
void ExpectUntouched(const BaseWorkValues& work)
{
    EXPECT_EQ(work.BoxHeight, 99.5f);
    EXPECT_EQ(work.BoxHeightText, " 99 1/2 ");
    EXPECT_EQ(work.DoorOpeningWidth, 11.25f);
    EXPECT_TRUE(work.DoorWidthText.empty());
}

// The expected numbers are multiples of 1/16 and so exact in a float, which is why no tolerance is
// needed. Changing one dimension of the standard cabinet moves several of them, because later
// values build on earlier ones.
TEST(BaseCutListWorkValues, WorkedExampleOfTheCommonValues)
{
    // CABHGT 34.5, KICKHGT 4, counter top 1.5, BRHGT 1.5, floor .75, apron 1.5,
    // drawer opening 5.5, CSWIDTH 1.5; standard cabinet 36 x 24, 2 openings.
    BaseWorkValues work;
    ASSERT_TRUE(std::holds_alternative<BaseCutList>(ProduceBaseCutList(StandardCabinet(), work).outcome));
    EXPECT_EQ(work.BlindStileWidth, 6.0f);
    // Heights chain downwards: 34.5 less kick 4 and counter top 1.5 is 29. Taking off apron 1.5
    // and bottom rail 1.5 leaves the frame opening of 26, and taking off the drawer opening 5.5
    // and one more rail of 1.5 leaves 19 for the door.
    EXPECT_EQ(work.BoxHeight, 29.0f);
    EXPECT_EQ(work.KickBoardHeight, 4.75f);
    EXPECT_EQ(work.BaseFrameOpeningHeight, 26.0f);
    EXPECT_EQ(work.DoorOpeningHeight, 19.0f);
    // The ends run down past the kick, so just the counter top comes off: 34.5 - 1.5 = 33.
    EXPECT_EQ(work.EndHeight, 33.0f);
    EXPECT_EQ(work.BackHeight, 28.25f);
    EXPECT_EQ(work.PartitionHeight, 27.5f);
    EXPECT_EQ(work.ShortPartitionHeight, 7.0f);
    EXPECT_EQ(work.RunnerSupportLength, 22.25f);
    EXPECT_EQ(work.EndDepth, 23.25f); // back overlay .5 is not the box material .75
    EXPECT_EQ(work.PartitionDepth, 23.0);
    // Standard type: 36 long, stiles 1.5, overlay .5, box material .75, back overlay .5.
    EXPECT_EQ(work.InsideFrameWidth, 33.0f);
    // One center stile stands between two openings: (33 - 1.5) / 2 = 15.75. The overlay of .5 on
    // both sides then makes the door and the drawer front 16.75 wide.
    EXPECT_EQ(work.DoorOpeningWidth, 15.75f);
    EXPECT_EQ(work.DoorWidth, 16.75f);
    EXPECT_EQ(work.DrawerFrontWidth, 16.75f);
    EXPECT_EQ(work.InsideBoxWidth, 34.5f);
    EXPECT_EQ(work.BackOpeningWidth, 34.5f);
    EXPECT_EQ(work.BackWidth, 35.5f);
    EXPECT_EQ(work.KickLength, 36.0f);
    EXPECT_EQ(work.PartitionCount, 0.0f);
    EXPECT_EQ(work.DoorHeight, 19.75f);
    EXPECT_EQ(work.DrawerFrontHeight, 6.25f);
    EXPECT_EQ(work.DrawerSideLength, 21.0f);
    EXPECT_EQ(work.TopDrawerSideHeight, 4.5f);
    // The drawer box is 2 narrower than its opening, 15.75 - 2 = 13.75, and the bottom is 7/16
    // wider than the drawer end, giving 14.1875.
    EXPECT_EQ(work.DrawerEndLength, 13.75f);
    EXPECT_EQ(work.DrawerBottomWidth, 14.1875f);
    EXPECT_EQ(work.DrawerBottomLength, 20.4375f);
    // The texts start with a blank, and a fraction is followed by another one, while a whole
    // number such as " 3" has none at its end. The cut list rows carry the same blanks, so they
    // matter to the column layout.
    EXPECT_EQ(work.DoorWidthText, " 16 3/4 ");
    EXPECT_EQ(work.DrawerBottomWidthText, " 14 3/16 ");
    EXPECT_EQ(work.CornerStileWidthText, " 3");
    EXPECT_EQ(work.NailerHeightText, " 3 1/2 ");
}

// How the frame width splits by type. A corner has one plain stile, so 36 - 1.5 = 34.5, and its
// corner stile leaves 31.5. For BE the stile comes off the blind end length, 35.5 - 1.5 = 34; CBE
// keeps the full 35.5. Four openings of S share 33 less three center stiles: 28.5 / 4 = 7.125.
TEST(BaseCutListWorkValues, ByType)
{
    struct Case {
        const char* type;
        const char* openings;
        float insideFrame, doorOpening, kick;
        double blindEnd;
    } cases[] = {
        // 36 long, stiles 1.5, center stiles 1.5, corner stile 3, corner depth 24, kick depth 3.
        {"C", " 1", 34.5f, 31.5f, 39.0f, 0},
        {"BE", " 1", 34.0f, 7.0f, 35.5f, 35.5},
        {"CBE", " 1", 35.5f, 5.5f, 38.5f, 35.5},
        {"S", " 4", 33.0f, 7.125f, 36.0f, 0},
    };
    for (const Case& c : cases) {
        BaseCutListInput in = StandardCabinet();
        in.CabinetType = orbeny::ParseCabinetType(c.type);
        in.boxes.NUMOPENS = c.openings;
        in.boxes.CCDPTH = " 24";
        // Declared inside the loop so that each type starts afresh: the zero expected for S could
        // otherwise be hidden by the 35.5 left from the CBE row before it.
        BaseWorkValues work;
        ASSERT_TRUE(std::holds_alternative<BaseCutList>(ProduceBaseCutList(in, work).outcome)) << c.type;
        EXPECT_EQ(work.InsideFrameWidth, c.insideFrame) << c.type;
        EXPECT_EQ(work.DoorOpeningWidth, c.doorOpening) << c.type;
        EXPECT_EQ(work.KickLength, c.kick) << c.type;
        EXPECT_EQ(work.BlindEndLength, c.blindEnd) << c.type;
    }
}

// The expected counts are half the openings, rounded down, less one, and not below zero: 7 gives 3
// - 1 = 2, while 3 gives 1 - 1 = 0. The fractional and negative rows pin the lower bound.
TEST(BaseCutListWorkValues, PartitionCountByOpenings)
{
    const std::pair<const char*, float> cases[] = {
        {" 1", 0}, {" 3", 0}, {" 4", 1}, {" 5", 1}, {" 7", 2}, {" .5", 0}, {"-3", 0}};
    for (const auto& [openings, partitions] : cases) {
        BaseCutListInput in = StandardCabinet();
        in.boxes.NUMOPENS = openings;
        BaseWorkValues work;
        // The outcome is not looked at, because this test concerns the count left in the work
        // values and not whether a list came out.
        ProduceBaseCutList(in, work);
        EXPECT_EQ(work.PartitionCount, partitions) << openings;
    }
}

TEST(BaseCutListWorkValues, OutsideCornerSidesFloorAndDrawerSide)
{
    BaseCutListInput in = StandardCabinet();
    // For an outside corner two boxes change meaning: CABLGTH holds the drawer side as a letter
    // and NUMOPENS the depth of the right side. DrawerPosition has to agree with the letter.
    in.CabinetType = orbeny::CabinetType::OutsideCorner;
    in.boxes.CABLGTH = "R";
    in.DrawerPosition = orbeny::Side::Right;
    in.boxes.NUMOPENS = " 24"; // right side depth; the left one is CABDPTH 24
    BaseWorkValues work = EarlierValues();
    ASSERT_TRUE(std::holds_alternative<BaseCutList>(ProduceBaseCutList(in, work).outcome));
    // Both sides are 24 deep and lose .75 at first, giving 23.25. The right side also gives up the
    // box material of .75, hence 22.5.
    EXPECT_EQ(work.OcLeftSideValue, 23.25f);
    EXPECT_EQ(work.OcRightSideValue, 22.5f);
    EXPECT_EQ(work.OcLeftEndWidth, 23.25f);
    EXPECT_EQ(work.OcRightEndWidth, 22.5f);
    EXPECT_EQ(work.OcFloorWidth, 22.5f); // the left side wins the tie-or-greater test
    EXPECT_EQ(work.OcFloorLength, 22.5f);
    // Each opening is the side depth 24 less 3, so 21. The door adds the overlay twice to make 22,
    // and the drawer end is the opening less 2, so 19.
    EXPECT_EQ(work.OcLeftOpeningWidth, 21.0f);
    EXPECT_EQ(work.OcRightOpeningWidth, 21.0f);
    EXPECT_EQ(work.OcLeftDoorWidth, 22.0f);
    EXPECT_EQ(work.OcLeftKickLength, 21.0f);
    EXPECT_EQ(work.RunnerSupportLength, 22.5f); // right depth, no back
    EXPECT_EQ(work.DrawerEndLength, 19.0f);
    // Not computed for this type: the earlier values stay, and so do their texts' sources.
    EXPECT_EQ(work.DoorOpeningWidth, 11.25f);
    // Texts are formatted for all values at the end of a run, even those this type does not
    // compute, so the old 11.25 reappears as a fresh text.
    EXPECT_EQ(work.DoorOpeningWidthText, " 11 1/4 ");
    EXPECT_EQ(work.BlindEndLength, 41.5);
}

// The reverse of the outside-corner case: a standard run must leave the Oc numbers and the blind
// end length alone. OcRightDoorWidth was not set by EarlierValues, so its text is that of the
// initial zero. BoxHeight changing from 99.5 to 29 proves that the run did compute.
TEST(BaseCutListWorkValues, ValuesOfOtherTypesKeepTheirContent)
{
    BaseWorkValues work = EarlierValues();
    ASSERT_TRUE(std::holds_alternative<BaseCutList>(ProduceBaseCutList(StandardCabinet(), work).outcome));
    EXPECT_EQ(work.OcLeftOpeningWidth, 12.5f);
    EXPECT_EQ(work.OcLeftOpeningWidthText, " 12 1/2 ");
    EXPECT_EQ(work.OcRightDoorWidthText, " 0");
    EXPECT_EQ(work.BlindEndLength, 41.5);
    EXPECT_EQ(work.BoxHeight, 29.0f);
}

TEST(BaseCutListWorkValues, CornerDepthBoxShowsZeroExceptForBlindEnds)
{
    const std::pair<const char*, const char*> cases[] = {
        {"S", "0"}, {"C", "0"}, {"OC", "0"}, {"BE", ""}, {"CBE", ""}};
    for (const auto& [type, text] : cases) {
        BaseCutListInput in = StandardCabinet();
        in.CabinetType = orbeny::ParseCabinetType(type);
        in.boxes.CABLGTH = std::string(type) == "OC" ? "L" : " 36";
        in.DrawerPosition = orbeny::Side::Left;
        // Filled for all types, so that the "0" in the result cannot come from an empty or zero
        // input box.
        in.boxes.CCDPTH = " 24";
        BaseWorkValues work;
        const BaseCutListResult result = ProduceBaseCutList(in, work);
        ASSERT_TRUE(std::holds_alternative<BaseCutList>(result.outcome)) << type;
        EXPECT_EQ(result.cornerDepthText, text) << type;
    }
}

TEST(BaseCutListEmptyBoxes, ApronAndDrawerBoxesCountByTheValuesTheyKeep)
{
    // A custom cabinet whose apron and drawer boxes were never visited: its
    // list is the one of the same boxes showing the 0 they keep.
    for (const char* type : {"S", "C", "BE", "OC"}) {
        BaseCutListInput zeros = StandardCabinet();
        zeros.DataSource = orbeny::DataSource::Custom;
        zeros.CabinetType = orbeny::ParseCabinetType(type);
        zeros.boxes.CABLGTH = std::string(type) == "OC" ? "L" : " 36";
        zeros.DrawerPosition = orbeny::Side::Left;
        zeros.boxes.CCDPTH = " 24";
        zeros.ApronHeight = 0;
        zeros.DrawerOpeningHeight = 0;
        zeros.boxes.APRONHGT = " 0";
        zeros.boxes.DOHGT = " 0";
        // Copied after the numbers were set to zero, so both inputs keep the same values and
        // differ just in the two texts. Any difference in the lists must then come from reading an
        // empty box.
        BaseCutListInput empty = zeros;
        empty.boxes.APRONHGT = "";
        empty.boxes.DOHGT = "";

        BaseWorkValues shown, left;
        // If this input were refused, std::get would throw and fail the test, so the comparison
        // below has a real list to work with.
        const auto fromZeros = std::get<BaseCutList>(ProduceBaseCutList(zeros, shown).outcome);
        const BaseCutListResult fromEmpty = ProduceBaseCutList(empty, left);
        ASSERT_TRUE(std::holds_alternative<BaseCutList>(fromEmpty.outcome)) << type;
        EXPECT_EQ(std::get<BaseCutList>(fromEmpty.outcome).lines, fromZeros.lines) << type;
        EXPECT_EQ(left.DoorHeightText, shown.DoorHeightText) << type;
    }
}

// One refusal: the change that spoils an otherwise good input, with the message and the box to be
// focused. An empty focus means that no box is to blame.
struct CheckCase {
    const char* name;
    std::function<void(BaseCutListInput&)> change;
    const char* message;
    const char* focus;
};

using namedcases::PrintTo;

class BaseCutListCheck : public ::testing::TestWithParam<CheckCase> {};

// Starts each case from the valid standard cabinet, so the refusal can be put down to the change
// alone. The empty cornerDepthText matters too: a refusal after the computation would already
// carry "0" for a standard cabinet.
TEST_P(BaseCutListCheck, RefusesBeforeAnythingIsComputed)
{
    const CheckCase& c = GetParam();
    BaseCutListInput in = StandardCabinet();
    c.change(in);
    BaseWorkValues work = EarlierValues();
    const BaseCutListResult result = ProduceBaseCutList(in, work);
    ASSERT_TRUE(std::holds_alternative<CutListRefusal>(result.outcome));
    const CutListRefusal& refused = std::get<CutListRefusal>(result.outcome);
    const Refusal& failure = refused.refusal;
    EXPECT_EQ(failure.title, "DATA ERROR");
    EXPECT_EQ(failure.text, c.message);
    EXPECT_EQ(failure.focusBox, c.focus);
    EXPECT_FALSE(refused.clearsList);
    EXPECT_EQ(result.cornerDepthText, "");
    ExpectUntouched(work);
}

constexpr const char* kOpenings = "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.";
constexpr const char* kDrawer = "YOU MUST CHOOSE A DRAWER POSITION (L/R).";
constexpr const char* kEveryDimension = "YOU MUST ENTER A VALUE FOR EVERY DIMENSION.";
constexpr const char* kTooLarge = "A DIMENSION OR STANDARD IS TOO LARGE TO BE LISTED.";

// Sets the type, the letter and the position together so that they agree. NUMOPENS keeps the 2 of
// the standard cabinet, now read as a right side depth, until a case changes it.
void OutsideCornerLeft(BaseCutListInput& in)
{
    in.CabinetType = orbeny::CabinetType::OutsideCorner;
    in.boxes.CABLGTH = "L";
    in.DrawerPosition = orbeny::Side::Left;
}

INSTANTIATE_TEST_SUITE_P(
    InputChecks, BaseCutListCheck,
    ::testing::Values(
        CheckCase{"OutsideCornerWithoutDrawerPosition",
                  [](BaseCutListInput& in) {
                      // DrawerPosition stays Left, so it is the empty CABLGTH text that must cause
                      // the refusal. NUMOPENS and SWIDTH are emptied as well to show that the
                      // drawer question comes before the other checks.
                      OutsideCornerLeft(in);
                      in.boxes.CABLGTH = "";
                      in.boxes.NUMOPENS = "";
                      in.boxes.SWIDTH = "";
                  },
                  kDrawer, "CABLGTH"},
        CheckCase{"OpeningsEmpty", [](BaseCutListInput& in) { in.boxes.NUMOPENS = ""; }, kOpenings,
                  "NUMOPENS"},
        CheckCase{"OpeningsZeroWithBlanks", [](BaseCutListInput& in) { in.boxes.NUMOPENS = " 0 "; },
                  kOpenings, "NUMOPENS"},
        CheckCase{"OpeningsDoubleZero", [](BaseCutListInput& in) { in.boxes.NUMOPENS = "00"; },
                  kOpenings, "NUMOPENS"},
        CheckCase{"OpeningsZeroPointZero", [](BaseCutListInput& in) { in.boxes.NUMOPENS = "0.0"; },
                  kOpenings, "NUMOPENS"},
        CheckCase{"OpeningsPointAlone", [](BaseCutListInput& in) { in.boxes.NUMOPENS = "."; },
                  kOpenings, "NUMOPENS"},
        CheckCase{"OpeningsMinusAlone", [](BaseCutListInput& in) { in.boxes.NUMOPENS = "-"; },
                  kOpenings, "NUMOPENS"},
        CheckCase{"OpeningsBeforeEmptyBoxes",
                  [](BaseCutListInput& in) {
                      // With two faults present, the openings check wins over the search for empty
                      // boxes, although CABLGTH is empty too.
                      in.DataSource = orbeny::DataSource::Custom;
                      in.boxes.CABLGTH = "";
                      in.boxes.NUMOPENS = "";
                  },
                  kOpenings, "NUMOPENS"},
        CheckCase{"CustomFirstEmptyBoxTopDown",
                  [](BaseCutListInput& in) {
                      // KICKHGT is emptied first here but CABHGT is reported, so the order of the
                      // check decides and not the order of these assignments.
                      in.DataSource = orbeny::DataSource::Custom;
                      in.boxes.KICKHGT = "";
                      in.boxes.CABHGT = "";
                  },
                  kEveryDimension, "CABHGT"},
        // The box material is read as typed as well as by its kept value.
        CheckCase{"CustomEmptyBoxMaterialBesideEmptyKeptBoxes",
                  [](BaseCutListInput& in) {
                      in.DataSource = orbeny::DataSource::Custom;
                      in.boxes.APRONHGT = "";
                      in.boxes.DOHGT = "";
                      in.boxes.BMATTHCK = "";
                  },
                  kEveryDimension, "BMATTHCK"},
        CheckCase{"StandardsBlindEndCornerDepthFirst",
                  [](BaseCutListInput& in) {
                      // CABHGT is empty as well, yet the corner depth is reported. With custom
                      // data the next case shows the opposite order: CCDPTH comes after DOOROVLY.
                      in.CabinetType = orbeny::CabinetType::BlindEnd;
                      in.boxes.CABHGT = "";
                      in.boxes.CCDPTH = "";
                  },
                  kEveryDimension, "CCDPTH"},
        CheckCase{"CustomBlindEndCornerDepthLast",
                  [](BaseCutListInput& in) {
                      in.DataSource = orbeny::DataSource::Custom;
                      in.CabinetType = orbeny::CabinetType::CornerBlindEnd;
                      in.boxes.DOOROVLY = "";
                      in.boxes.CCDPTH = "";
                  },
                  kEveryDimension, "DOOROVLY"},
        CheckCase{"OutsideCornerEmptyRightDepth",
                  [](BaseCutListInput& in) {
                      // An empty NUMOPENS is a missing depth here, so the message is the one for
                      // dimensions and not the one for openings.
                      OutsideCornerLeft(in);
                      in.boxes.NUMOPENS = "";
                  },
                  kEveryDimension, "NUMOPENS"},
        CheckCase{"HugeLength",
                  [](BaseCutListInput& in) {
                      // Larger than a float can hold, the limit being about 3.4 times ten to the
                      // 38th, so the length has to be caught before it is used as a number.
                      in.boxes.CABLGTH = " 10000000000000000000000000000000000000000";
                  },
                  kTooLarge, "CABLGTH"},
        CheckCase{"StandardNotANumber",
                  [](BaseCutListInput& in) {
                      // Comparisons with NaN are false, so a plain "greater than the limit" test
                      // would let it pass. The value sits in a member and not in a box, hence the
                      // empty focus.
                      in.CounterTopThickness = std::numeric_limits<float>::quiet_NaN();
                  },
                  kTooLarge, ""}),
    namedcases::ByName{});

// Unlike the input checks, this refusal comes after the computation: it clears the list, returns
// the corner depth text and leaves new work values. The outside corner is not among the types
// because it has its own list even with box material 0.
TEST(BaseCutListFramesOnly, RefusedForEveryTypeButStandard)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SS", "0"}, {"SC", "0"}, {"C", "0"}, {"BE", ""}, {"CBE", ""}};
    for (const auto& [type, cornerDepth] : cases) {
        BaseCutListInput in = StandardCabinet();
        in.CabinetType = orbeny::ParseCabinetType(type);
        in.boxes.CCDPTH = " 24";
        // The text and the kept number are set to zero together, as the box material is read from
        // both.
        in.boxes.BMATTHCK = " 0";
        in.BoxMaterialThickness = 0;
        BaseWorkValues work = EarlierValues();
        const BaseCutListResult result = ProduceBaseCutList(in, work);
        ASSERT_TRUE(std::holds_alternative<CutListRefusal>(result.outcome)) << type;
        const CutListRefusal& refused = std::get<CutListRefusal>(result.outcome);
        const Refusal& refusal = refused.refusal;
        EXPECT_EQ(refusal.title, "FRAMES WITH/WITHOUT DOORS");
        EXPECT_EQ(refusal.text,
                  "YOU MUST SELECT A STANDARD CABINET FOR LIST OF FACE FRAME PARTS AND/OR DOORS "
                  "ONLY!");
        EXPECT_EQ(refusal.focusBox, "");
        EXPECT_TRUE(refused.clearsList);
        EXPECT_EQ(result.cornerDepthText, cornerDepth) << type;
        // The work values and texts of this run stay.
        EXPECT_EQ(work.BoxHeight, 29.0f) << type;
        EXPECT_EQ(work.BoxHeightText, " 29") << type;
    }
}

TEST(BaseCutListFramesOnly, OnlyExactlyZeroSelectsIt)
{
    BaseCutListInput in = StandardCabinet();
    in.CabinetType = orbeny::CabinetType::StandardSlideIn;
    // SS would be refused at exactly 0, so getting a list at all shows that .0001 counts as
    // material. The ends stay 23 1/4 by 33 because their size does not depend on the box material.
    in.boxes.BMATTHCK = " .0001";
    in.BoxMaterialThickness = 0.0001f;
    BaseWorkValues work;
    const auto list = std::get<BaseCutList>(ProduceBaseCutList(in, work).outcome);
    EXPECT_EQ(list.lines.at(0), "         2      23 1/4       X    33           Ends");
}

} // namespace
} // namespace vlwin
