// The stacked-drawer screen's Enter order and the refusals of its cut list,
// save and elevation.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/stackeddrawer/core/sdcutlist.h"
#include "main/stackeddrawer/core/sdelevation.h"
#include "main/stackeddrawer/core/sdsave.h"
#include "sdcabinetdata.h"

namespace vlwin {
namespace {

using Texts = StackedDrawerBoxTexts;

// Each row is one box and where Enter leads from it. With "S" the path is short: CABLGTH,
// NUMOPENS, BDH, then the PRDCLIST button. With "C" it passes through every dimension box. With
// neither, Enter stays put on the three boxes whose successor depends on the source.
TEST(StackedDrawerEntry, EnterSuccessorsByDataSource)
{
    struct Case {
        const char* box;
        const char* standards;
        const char* custom;
        const char* other; // a data source that is neither "S" nor "C"
    };
    const Case cases[] = {
        {"CABID", "CABLGTH", "CABLGTH", "CABLGTH"},
        {"CABLGTH", "NUMOPENS", "CABHGT", nullptr},
        {"CABHGT", "CABDPTH", "CABDPTH", "CABDPTH"},
        {"CABDPTH", "DOHGT", "DOHGT", "DOHGT"},
        {"DOHGT", "NUMOPENS", "NUMOPENS", "NUMOPENS"},
        {"NUMOPENS", "BDH", "BDH", nullptr},
        {"BDH", "PRDCLIST", "SWIDTH", nullptr},
        {"SWIDTH", "APRONHGT", "APRONHGT", "APRONHGT"},
        {"APRONHGT", "CSWIDTH", "CSWIDTH", "CSWIDTH"},
        {"CSWIDTH", "BRHGT", "BRHGT", "BRHGT"},
        {"BRHGT", "KICKHGT", "KICKHGT", "KICKHGT"},
        {"KICKHGT", "BMATTHCK", "BMATTHCK", "BMATTHCK"},
        {"BMATTHCK", "DOOROVLY", "DOOROVLY", "DOOROVLY"},
        {"DOOROVLY", "PRDCLIST", "PRDCLIST", "PRDCLIST"},
        {"PRDCLIST", nullptr, nullptr, nullptr},
    };
    // The successor may be null, and building a std::string from null is undefined, so null
    // becomes a visible marker that also reads well in a failure message.
    auto text = [](const char* s) { return std::string(s ? s : "<stays>"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(text(StackedDrawerEnterSuccessor(c.box, orbeny::DataSource::Standards)), text(c.standards));
        EXPECT_EQ(text(StackedDrawerEnterSuccessor(c.box, orbeny::DataSource::Custom)), text(c.custom));
        EXPECT_EQ(text(StackedDrawerEnterSuccessor(c.box, orbeny::DataSource::None)), text(c.other));
        // A value-initialised source is tried as well as None, because neither may be treated as
        // "S" or "C".
        EXPECT_EQ(text(StackedDrawerEnterSuccessor(c.box, orbeny::DataSource{})), text(c.other));
    }
}

// This order decides which box a refusal names first, so it has to include the boxes that Enter
// itself passes over. CABID and the PRDCLIST button are not part of it.
TEST(StackedDrawerEntry, EnterOrderThenTheSkippedBoxesInScreenOrder)
{
    // The Enter path gives the first three names; the other ten follow as they stand on the
    // screen, starting with CABHGT.
    const std::vector<std::string> standards = {
        "CABLGTH", "NUMOPENS", "BDH",     "CABHGT", "CABDPTH",  "DOHGT",   "SWIDTH",
        "APRONHGT", "CSWIDTH", "BRHGT",   "KICKHGT", "BMATTHCK", "DOOROVLY"};
    const std::vector<std::string> screen = {
        "CABLGTH", "CABHGT",  "CABDPTH", "DOHGT",   "NUMOPENS", "BDH",     "SWIDTH",
        "APRONHGT", "CSWIDTH", "BRHGT",  "KICKHGT", "BMATTHCK", "DOOROVLY"};
    EXPECT_EQ(StackedDrawerEnterOrder(orbeny::DataSource::Standards), standards);
    EXPECT_EQ(StackedDrawerEnterOrder(orbeny::DataSource::Custom), screen);
    // Without a known source the path ends at CABLGTH, and adding the rest in screen order gives
    // the screen order again.
    EXPECT_EQ(StackedDrawerEnterOrder(orbeny::DataSource::None), screen);
}

// Writing each box's own name through its member pointer shows up crossed entries: if two pointers
// were swapped, the texts checked below would hold each other's names.
TEST(StackedDrawerEntry, BoxTableNamesEachText)
{
    const std::vector<std::string> names = {
        "CABID",    "CABLGTH", "CABHGT",  "CABDPTH", "DOHGT",   "NUMOPENS", "BDH",
        "SWIDTH",   "APRONHGT", "CSWIDTH", "BRHGT",  "KICKHGT", "BMATTHCK", "DOOROVLY"};
    Texts texts;
    std::vector<std::string> seen;
    for (const StackedDrawerBox& box : StackedDrawerBoxes()) {
        seen.push_back(box.name);
        texts.*box.text = box.name;
    }
    EXPECT_EQ(seen, names);
    EXPECT_EQ(texts.CABID, "CABID");
    EXPECT_EQ(texts.DOHGT, "DOHGT");
    EXPECT_EQ(texts.BDH, "BDH");
    EXPECT_EQ(texts.CSWIDTH, "CSWIDTH");
    EXPECT_EQ(texts.DOOROVLY, "DOOROVLY");
}

// ---- refusals ----------------------------------------------------------------

const char* const kRemaining = "THE NUMBER OF REMAINING DRAWER OPENINGS MUST BE GREATER THAN ZERO.";
const char* const kOpenings = "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.";
const char* const kEmpty = "YOU MUST ENTER A VALUE FOR EVERY DIMENSION.";
const char* const kNoId = "YOU MUST ENTER A CABINET ID TO SAVE.";
const char* const kTooLargeToList = "A DIMENSION OR STANDARD IS TOO LARGE TO BE LISTED.";
const char* const kTooLargeToDraw = "A DIMENSION OR STANDARD IS TOO LARGE TO BE DRAWN.";

// The three routines take different input types that share a boxes member. Input appears only in
// the return type, so callers must name it explicitly.
template <class Input>
Input Cabinet(const Texts& boxes)
{
    Input in = sdcabdata::TopDrawerCabinet<Input>();
    in.boxes = boxes;
    return in;
}

// The caller owns the work values, which lets a test look afterwards at what a refused run did to
// them. An empty result means that the list was produced.
std::optional<Refusal> ListRefusal(const StackedDrawerCutListInput& in, WorkValues& work)
{
    const StackedDrawerCutListResult r = ProduceStackedDrawerCutList(in, work);
    if (const auto* refused = std::get_if<CutListRefusal>(&r)) return refused->refusal;
    return std::nullopt;
}

// The drawing's result holds a Refusal directly, while the cut list wraps its own in a
// CutListRefusal; both helpers reduce this to the same optional. Most callers here need no
// particular target, so it defaults to an empty one.
std::optional<Refusal> ElevationRefusal(const StackedDrawerElevationInput& in,
                                        ElevationVariables& vars, WorkValues& work,
                                             const ElevationTarget& target = {})
{
    const StackedDrawerElevationResult r = DrawStackedDrawerElevation(in, vars, work, target);
    if (const auto* refused = std::get_if<Refusal>(&r)) return *refused;
    return std::nullopt;
}

// Any name other than "list" or "save" runs the elevation. Work values and elevation variables are
// new on each call, so no case can depend on an earlier one.
std::optional<Refusal> RefusalOf(const std::string& routine, const Texts& boxes)
{
    WorkValues work;
    if (routine == "list") return ListRefusal(Cabinet<StackedDrawerCutListInput>(boxes), work);
    if (routine == "save") return CheckStackedDrawerSave(Cabinet<StackedDrawerSaveInput>(boxes));
    ElevationVariables vars;
    return ElevationRefusal(Cabinet<StackedDrawerElevationInput>(boxes), vars, work);
}

// Each row spoils one box of an otherwise acceptable cabinet and runs all three routines on it. An
// empty BMATTHCK, for instance, stops only the list, and an empty CABDPTH stops the list and the
// save but not the drawing.
TEST(StackedDrawerRefusals, CountsAndBoxesEachRoutineReads)
{
    struct Case {
        const char* box;
        std::string Texts::*member;
        const char* text;
        const char* list; // the refusal's message; nullptr: accepted
        const char* save;
        const char* elevation;
    };
    // An empty count is reported with the count message, not as an empty dimension, because it is
    // taken as 0. The drawing words that message differently from the list and the save.
    const Case cases[] = {
        // A count of 0 is never divided by, however it is written.
        {"NUMOPENS", &Texts::NUMOPENS, "", kRemaining, kRemaining, kOpenings},
        {"NUMOPENS", &Texts::NUMOPENS, " 0 ", kRemaining, kRemaining, kOpenings},
        {"NUMOPENS", &Texts::NUMOPENS, "0.0", kRemaining, kRemaining, kOpenings},
        {"NUMOPENS", &Texts::NUMOPENS, "-0", kRemaining, kRemaining, kOpenings},
        {"NUMOPENS", &Texts::NUMOPENS, "-1", nullptr, nullptr, nullptr},
        // Boxes read as numbers must hold one; each routine reads its own.
        {"CABLGTH", &Texts::CABLGTH, "", kEmpty, kEmpty, kEmpty},
        {"CABHGT", &Texts::CABHGT, "-", kEmpty, kEmpty, kEmpty},
        {"CABDPTH", &Texts::CABDPTH, "", kEmpty, kEmpty, nullptr},
        {"SWIDTH", &Texts::SWIDTH, ".", kEmpty, kEmpty, kEmpty},
        {"CSWIDTH", &Texts::CSWIDTH, "", kEmpty, kEmpty, kEmpty},
        {"BRHGT", &Texts::BRHGT, "", kEmpty, kEmpty, kEmpty},
        {"KICKHGT", &Texts::KICKHGT, "", kEmpty, kEmpty, kEmpty},
        {"BMATTHCK", &Texts::BMATTHCK, "", kEmpty, nullptr, nullptr},
        {"DOOROVLY", &Texts::DOOROVLY, "-.", kEmpty, kEmpty, kEmpty},
        // Empty counts as no bottom drawer; the top drawer and the apron are
        // read through their program-wide values.
        {"BDH", &Texts::BDH, "", nullptr, nullptr, nullptr},
        {"BDH", &Texts::BDH, ".", nullptr, nullptr, nullptr},
        {"DOHGT", &Texts::DOHGT, "", nullptr, nullptr, nullptr},
        {"APRONHGT", &Texts::APRONHGT, "", nullptr, nullptr, nullptr},
        // Only a save needs the ID.
        {"CABID", &Texts::CABID, "", nullptr, kNoId, nullptr},
        {"CABID", &Texts::CABID, "   ", nullptr, kNoId, nullptr},
    };
    for (const Case& c : cases) {
        // The boxes are built afresh for every row, so just one text differs from the accepted
        // cabinet.
        Texts boxes = sdcabdata::TopDrawerBoxes();
        boxes.*c.member = c.text;
        // The first element spells out the pair type so that the type of the braced list can be
        // deduced; the other two are converted to it.
        for (const auto& [routine, message] :
             {std::pair<std::string, const char*>{"list", c.list}, {"save", c.save},
              {"elevation", c.elevation}}) {
            SCOPED_TRACE(routine + " " + c.box + " \"" + c.text + "\"");
            const std::optional<Refusal> refusal = RefusalOf(routine, boxes);
            if (!message) {
                // The streamed text is evaluated only if the expectation fails, which is when the
                // optional holds a refusal, so the dereference is never reached on an empty one.
                EXPECT_FALSE(refusal.has_value()) << refusal->text;
                continue;
            }
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->title, "DATA ERROR");
            EXPECT_EQ(refusal->text, message);
            // The list's and the drawing's count check leave the focus where
            // it was (on the button pressed); every other refusal moves it to
            // the box to correct.
            const bool countCheck = c.member == &Texts::NUMOPENS && routine != "save";
            EXPECT_EQ(refusal->focusBox, countCheck ? "" : c.box);
        }
    }
}

// Several boxes are spoiled at once and then corrected one at a time, so each step uncovers the
// next check in line.
TEST(StackedDrawerRefusals, OrderOfTheChecks)
{
    // The ID before the count, the count before empty boxes, and empty boxes
    // in Enter order.
    Texts boxes = sdcabdata::TopDrawerBoxes();
    boxes.CABID = "";
    boxes.NUMOPENS = "";
    boxes.KICKHGT = "";
    boxes.CABHGT = "";
    EXPECT_EQ(RefusalOf("save", boxes)->focusBox, "CABID");
    // The ID is still empty here, but the list and the elevation pass over it and report the count
    // first.
    EXPECT_EQ(RefusalOf("list", boxes)->text, kRemaining);
    EXPECT_EQ(RefusalOf("elevation", boxes)->text, kOpenings);
    boxes.CABID = "SD1";
    EXPECT_EQ(RefusalOf("save", boxes)->focusBox, "NUMOPENS");
    boxes.NUMOPENS = " 3";
    // CABHGT and KICKHGT are both empty. CABHGT comes first in the standards order as well as in
    // the custom one, so the data source does not matter here.
    EXPECT_EQ(RefusalOf("list", boxes)->focusBox, "CABHGT");
    EXPECT_EQ(RefusalOf("elevation", boxes)->focusBox, "CABHGT");
}

// The 7s are markers that no run should replace. A routine therefore has to finish its checks
// before it stores anything in the work values or elevation variables, or a refused run would
// leave them half changed.
TEST(StackedDrawerRefusals, RefusedRunsChangeNothing)
{
    WorkValues work;
    work.BoxHeight = 7;
    work.RemainingDrawerBoxHeight = 7;
    work.RemainingDrawerOpeningText = " 7";
    ElevationVariables vars;
    vars.ElevationScale = 7;
    vars.FrameLeft = 7;

    Texts boxes = sdcabdata::TopDrawerBoxes();
    // The first pair of runs is refused by the count check, the second by a size that can't be
    // held, so an early and a later refusal are both covered.
    boxes.NUMOPENS = " 0";
    ASSERT_TRUE(ListRefusal(Cabinet<StackedDrawerCutListInput>(boxes), work));
    ASSERT_TRUE(ElevationRefusal(Cabinet<StackedDrawerElevationInput>(boxes), vars, work));
    boxes = sdcabdata::TopDrawerBoxes();
    boxes.CABHGT = "1" + std::string(40, '0'); // no single holds it
    ASSERT_TRUE(ListRefusal(Cabinet<StackedDrawerCutListInput>(boxes), work));
    ASSERT_TRUE(ElevationRefusal(Cabinet<StackedDrawerElevationInput>(boxes), vars, work));

    EXPECT_EQ(work.BoxHeight, 7);
    EXPECT_EQ(work.RemainingDrawerBoxHeight, 7);
    EXPECT_EQ(work.RemainingDrawerOpeningText, " 7");
    EXPECT_EQ(vars.ElevationScale, 7);
    EXPECT_EQ(vars.FrameLeft, 7);
}

// Values only a damaged file can hold are refused, the focus on the first box
// in Enter order that no one could have typed (none when a standard is the cause).
TEST(StackedDrawerRefusals, SizesTooLargeToList)
{
    // This is 10 to the 20th, which a single can hold (its limit is about 3.4 times 10 to the
    // 38th), so the refusal comes from the limit on what can be listed.
    const std::string huge = " 1" + std::string(20, '0');
    Texts boxes = sdcabdata::TopDrawerBoxes();
    boxes.NUMOPENS = huge;
    boxes.CABHGT = huge;
    WorkValues work;
    StackedDrawerCutListInput in = Cabinet<StackedDrawerCutListInput>(boxes);
    // Both boxes are too large, and the source alone decides which is named: the standards order
    // reaches NUMOPENS before CABHGT, the custom order reaches CABHGT first.
    for (const auto& [source, focus] : {std::pair{"S", "NUMOPENS"}, std::pair{"C", "CABHGT"}}) {
        in.DataSource = orbeny::ParseDataSource(source);
        const auto refusal = ListRefusal(in, work);
        ASSERT_TRUE(refusal.has_value()) << source;
        EXPECT_EQ(refusal->text, kTooLargeToList);
        EXPECT_EQ(refusal->focusBox, focus);
    }

    in = sdcabdata::TopDrawerCabinet<StackedDrawerCutListInput>();
    // The nailer height comes from the standards and has no box on this screen, so the refusal
    // can't name one.
    in.NailerHeight = std::numeric_limits<float>::infinity();
    const auto refusal = ListRefusal(in, work);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, kTooLargeToList);
    EXPECT_EQ(refusal->focusBox, "");
}

TEST(StackedDrawerRefusals, SizesTooLargeToDraw)
{
    struct Case {
        const char* name;
        std::string Texts::*member;
        std::string text;
        const char* focus;
    };
    // The first two texts are 10 to the 40th, beyond a single's range. The third is one more than
    // 32767, the highest count that is still drawn at the end of this test.
    const Case cases[] = {
        {"LengthBeyondASingle", &Texts::CABLGTH, "1" + std::string(40, '0'), "CABLGTH"},
        {"BottomDrawerBeyondASingle", &Texts::BDH, "1" + std::string(40, '0'), "BDH"},
        {"MoreDrawersThanTheCounter", &Texts::NUMOPENS, " 32768", "NUMOPENS"},
    };
    for (const Case& c : cases) {
        Texts boxes = sdcabdata::TopDrawerBoxes();
        boxes.*c.member = c.text;
        WorkValues work;
        ElevationVariables vars;
        const auto refusal = ElevationRefusal(Cabinet<StackedDrawerElevationInput>(boxes), vars, work);
        ASSERT_TRUE(refusal.has_value()) << c.name;
        EXPECT_EQ(refusal->text, kTooLargeToDraw) << c.name;
        EXPECT_EQ(refusal->focusBox, c.focus) << c.name;
    }

    // A standard that puts the drawing beyond any single: no box to blame.
    StackedDrawerElevationInput in = sdcabdata::TopDrawerCabinet<StackedDrawerElevationInput>();
    // 3e38 still fits in a single, so the value is finite by itself and only the sizes worked out
    // from it go out of range. The apron is read from this member and not from its box, which is
    // why the focus stays empty.
    in.ApronHeight = 3e38f;
    WorkValues work;
    ElevationVariables vars;
    const auto refusal = ElevationRefusal(in, vars, work);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, kTooLargeToDraw);
    EXPECT_EQ(refusal->focusBox, "");

    // As many drawers as the counter holds are drawn.
    Texts boxes = sdcabdata::TopDrawerBoxes();
    // This is the accepted side of the limit: 32767 is drawn where 32768 was refused above. The
    // work values and variables are those of the refused run, which must not hinder a later one.
    boxes.NUMOPENS = " 32767";
    EXPECT_FALSE(ElevationRefusal(Cabinet<StackedDrawerElevationInput>(boxes), vars, work));
}

} // namespace
} // namespace vlwin
