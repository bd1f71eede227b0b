// How a cabinet is started and loaded into the program-wide state (ACCEPT's
// two paths, Load Saved Cabinet Data), the records the standards editors
// write, and the face-frame elevation's scale and frame that the three
// screens share. Values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "main/frame/core/cabinetsetup.h"
#include "main/frame/core/elevation.h"

namespace vlwin {
namespace {

using orbeny::CabinetFileRecord;

// A base standards file with a distinct value in every member ACCEPT reads.
CabinetFileRecord BaseStandards()
{
    CabinetFileRecord r;
    // The two leading blanks are there to be trimmed. TakeStandards has to hand on "SMITH
    // KITCHEN", so copying the field as stored would fail both tests that read the name.
    r.JobName = "  SMITH KITCHEN";
    r.CabinetDepth = 24;
    r.CabinetHeight = 34.5f;
    r.StileWidth = 1.5f;
    r.CenterStileWidth = 2;
    r.ApronHeight = 1.25f;
    r.KickHeight = 4;
    r.KickDepth = 3;
    r.CornerStileWidth = 3.5f;
    r.DrawerOpeningHeight = 5.5f;
    r.DrawerMaterialThickness = 0.5f;
    r.NailerHeight = 3.75f;
    r.CounterTopThickness = 1.5f;
    r.DrawerSideClearance = 1;
    r.DrawerHeightClearance = 0.875f;
    r.DrawerFrontOverlayTop = 0.375f;
    r.DrawerBoxDepth = 21;
    r.FaceMaterialThickness = 0.75f;
    r.BoxMaterialThickness = 0.625f;
    // 0.7f has no exact binary form. The tests still compare it with EXPECT_EQ, which holds
    // because the value is copied from record to state without arithmetic and is checked against
    // the same single-precision literal.
    r.NailerThickness = 0.7f;
    r.DoorOverlaySides = 0.5f;
    r.BottomRailHeight = 1.75f;
    r.DoorOverlayTop = 0.25f;
    r.DoorOverlayBottom = 0.3f;
    r.DrawerFrontOverlayBottom = 0.4f;
    r.FloorThickness = 0.6f;
    r.BackThickness = 0.25f;
    r.BackOverlayEnds = 0.45f;
    return r;
}

CabinetFileRecord OverheadStandards()
{
    CabinetFileRecord r;
    // A job name of blanks, as the overhead standards record holds it. If TakeStandards took the
    // name from this record instead of the base one, the state would end up with no name and the
    // overhead test would notice.
    r.JobName = std::string(20, ' ');
    r.OverheadCabinetDepth = 12;
    r.OverheadCabinetHeight = 30;
    r.OverheadStileWidth = 1.75f;
    r.OverheadCenterStileWidth = 2.25f;
    r.OverheadCornerStileWidth = 2.5f;
    r.TopRailHeight = 1.5f;
    r.OverheadBottomRailHeight = 1.25f;
    r.OverheadFaceMaterialThickness = 0.8f;
    r.UpperNailerHeight = 2.75f;
    r.LowerNailerHeight = 3.25f;
    r.OverheadDoorOverlayBottom = 0.55f;
    r.OverheadDoorOverlayTop = 0.65f;
    r.OverheadBoxMaterialThickness = 0.7f;
    r.OverheadDoorOverlaySides = 0.35f;
    r.OverheadBackOverlayEnds = 0.15f;
    r.OverheadBackThickness = 0.2f;
    return r;
}

TEST(StartCabinet, StandardsPathTakesTheBaseStandards)
{
    ProgramState s;
    s.CabinetOrientation = orbeny::Orientation::Base;
    s.CabinetLength = 99; // no standard: keeps what it held
    s.OpeningCount = 7;
    // The overhead record is a pointer because it is needed only for an overhead cabinet. With the
    // orientation set to Base, null is accepted and every value comes from the first record, so
    // the orientation must be set before the call.
    TakeStandards(s, BaseStandards(), nullptr);

    EXPECT_EQ(s.JobName, "SMITH KITCHEN");
    EXPECT_EQ(s.CabinetDepth, 24.0f);
    EXPECT_EQ(s.CabinetHeight, 34.5f);
    EXPECT_EQ(s.CenterStileWidth, 2.0f);
    EXPECT_EQ(s.ApronHeight, 1.25f);
    EXPECT_EQ(s.CornerStileWidth, 3.5f);
    EXPECT_EQ(s.NailerThickness, 0.7f);
    EXPECT_EQ(s.BottomRailHeight, 1.75f);
    EXPECT_EQ(s.DrawerFrontOverlayBottom, 0.4f);
    EXPECT_EQ(s.BackOverlayEnds, 0.45f);
    EXPECT_EQ(s.CabinetLength, 99.0f);
    EXPECT_EQ(s.OpeningCount, 7.0f);
}

TEST(StartCabinet, StandardsPathForOverheadPutsTheOverheadValuesInTheBaseNames)
{
    ProgramState s;
    s.CabinetOrientation = orbeny::Orientation::Overhead;
    // Seeded with values that differ from the base record's 1.25 and 4. If the overhead path also
    // copied the base dimensions, these two would change; they must still be 9 and 8 afterwards.
    s.ApronHeight = 9;   // not in the overhead table: kept
    s.KickHeight = 8;
    const CabinetFileRecord overhead = OverheadStandards();
    TakeStandards(s, BaseStandards(), &overhead);

    EXPECT_EQ(s.JobName, "SMITH KITCHEN"); // from the base file
    EXPECT_EQ(s.CabinetDepth, 12.0f);
    EXPECT_EQ(s.CabinetHeight, 30.0f);
    EXPECT_EQ(s.StileWidth, 1.75f);
    EXPECT_EQ(s.CenterStileWidth, 2.25f);
    EXPECT_EQ(s.TopRailHeight, 1.5f);
    // The bottom rail is an exception to the renaming: it stays under its overhead name, while
    // depth, height, stiles, door overlays and box material go to the names a base cabinet uses.
    // Code that reads the bottom rail must therefore still look at the orientation.
    EXPECT_EQ(s.OverheadBottomRailHeight, 1.25f);
    EXPECT_EQ(s.DoorOverlayBottom, 0.55f);
    EXPECT_EQ(s.DoorOverlayTop, 0.65f);
    EXPECT_EQ(s.BoxMaterialThickness, 0.7f);
    EXPECT_EQ(s.DoorOverlaySides, 0.35f);
    EXPECT_EQ(s.BackThickness, 0.2f);
    EXPECT_EQ(s.BackOverlayEnds, 0.15f);
    EXPECT_EQ(s.ApronHeight, 9.0f);
    EXPECT_EQ(s.KickHeight, 8.0f);
}

TEST(StartCabinet, CustomPathTakesOnlyTheValuesWithoutABox)
{
    ProgramState s;
    s.CabinetOrientation = orbeny::Orientation::Base;
    // The name and the height are seeded with values unlike the record's "SMITH KITCHEN" and 34.5.
    // On the custom path the user types these, so the standards must not overwrite them.
    s.JobName = "EARLIER";
    s.CabinetHeight = 31;
    TakeCustomStandards(s, BaseStandards(), nullptr);

    EXPECT_EQ(s.JobName, "EARLIER");
    EXPECT_EQ(s.CabinetHeight, 31.0f);
    EXPECT_EQ(s.KickDepth, 3.0f);
    EXPECT_EQ(s.NailerHeight, 3.75f);
    EXPECT_EQ(s.CornerStileWidth, 3.5f);
    EXPECT_EQ(s.DrawerHeightClearance, 0.875f);
    EXPECT_EQ(s.FloorThickness, 0.6f);
    EXPECT_EQ(s.BackThickness, 0.25f);

    // A fresh state, not the one used above. The base call has already left a kick depth of 3 in
    // that one, which would hide whether the overhead call leaves the kick depth alone.
    ProgramState o;
    o.CabinetOrientation = orbeny::Orientation::Overhead;
    const CabinetFileRecord overhead = OverheadStandards();
    TakeCustomStandards(o, BaseStandards(), &overhead);
    EXPECT_EQ(o.UpperNailerHeight, 2.75f);
    EXPECT_EQ(o.LowerNailerHeight, 3.25f);
    EXPECT_EQ(o.OverheadFaceMaterialThickness, 0.8f);
    EXPECT_EQ(o.OverheadCornerStileWidth, 2.5f);
    EXPECT_EQ(o.DoorOverlayTop, 0.65f);
    EXPECT_EQ(o.BackOverlayEnds, 0.15f);
    EXPECT_EQ(o.CabinetHeight, 0.0f); // a box value
    EXPECT_EQ(o.KickDepth, 0.0f);     // a base standard
}

TEST(StartCabinet, CustomPathStartsTheValuesThatBoxesKeepAtZero)
{
    // What an earlier cabinet's boxes left, base and overhead alike.
    for (const char* orientation : {"B", "O"}) {
        // Each turn starts from a new state filled with leftovers, so a zero afterwards proves
        // that the call wrote it. The top rail is the sharpest check: the leftover and the
        // overhead record both hold 1.5, so neither keeping the old value nor taking the standard
        // gives 0.
        ProgramState s;
        s.CabinetOrientation = orbeny::ParseOrientation(orientation);
        s.ApronHeight = 2;
        s.DrawerOpeningHeight = 5.5f;
        s.BoxMaterialThickness = 0.75f;
        s.TopRailHeight = 1.5f;
        s.OverheadBottomRailHeight = 1.25f;
        s.OverheadCornerDepth = 13;
        // Passed on the base turn too. The pointer being set must not by itself make the call take
        // overhead values; the zeros are the same for both orientations.
        const CabinetFileRecord overhead = OverheadStandards();
        TakeCustomStandards(s, BaseStandards(), &overhead);
        EXPECT_EQ(s.ApronHeight, 0.0f) << orientation;
        EXPECT_EQ(s.DrawerOpeningHeight, 0.0f) << orientation;
        EXPECT_EQ(s.BoxMaterialThickness, 0.0f) << orientation;
        EXPECT_EQ(s.TopRailHeight, 0.0f) << orientation;
        EXPECT_EQ(s.OverheadBottomRailHeight, 0.0f) << orientation;
        EXPECT_EQ(s.OverheadCornerDepth, 0.0f) << orientation;
    }
}

CabinetFileRecord SavedCabinet(const char* orientation, const char* type)
{
    // One record carries base and overhead dimensions side by side, depth 24 next to 12 and height
    // 34.5 next to 30. TakeSavedCabinet therefore has to choose by orientation and type, and a
    // wrong choice shows as a wrong number and not as a zero.
    CabinetFileRecord r = BaseStandards();
    r.JobName = " JONES BATH ";
    r.CabinetId = "  K12  ";
    r.CabinetOrientation = orientation;
    r.CabinetType = type;
    r.DataSource = "C";
    r.CabinetLength = 36;
    r.OpeningCount = 2;
    r.BaseCornerDepth = 24;
    r.BottomDrawerHeight = 10;
    r.OverheadCornerDepth = 13;
    r.CornerPlacement = " ";
    r.DrawerPosition = "L";
    const CabinetFileRecord o = OverheadStandards();
    r.OverheadCabinetDepth = o.OverheadCabinetDepth;
    r.OverheadCabinetHeight = o.OverheadCabinetHeight;
    r.TopRailHeight = o.TopRailHeight;
    return r;
}

TEST(LoadCabinet, TakesTheSelectionTrimmedAndTheDimensions)
{
    ProgramState s;
    // The type code is stored with a trailing blank, "S ", and must still be read as Standard. The
    // job name and the id have blanks on both sides and lose them.
    TakeSavedCabinet(s, SavedCabinet("B", "S "));
    EXPECT_EQ(s.JobName, "JONES BATH");
    EXPECT_EQ(s.LoadedCabinetId, "K12");
    EXPECT_EQ(s.CabinetOrientation, orbeny::Orientation::Base);
    EXPECT_EQ(s.CabinetType, orbeny::CabinetType::Standard);
    EXPECT_EQ(s.DataSource, orbeny::DataSource::Custom);
    EXPECT_EQ(s.CabinetLength, 36.0f);
    EXPECT_EQ(s.OpeningCount, 2.0f);
    EXPECT_EQ(s.CabinetDepth, 24.0f);
    EXPECT_EQ(s.BaseCornerDepth, 24.0f);
    EXPECT_EQ(s.CornerPlacement, orbeny::Side::None); // the sides as stored
    EXPECT_EQ(s.DrawerPosition, orbeny::Side::Left);
    // The record holds 10 and 13 for these two, yet a base standard cabinet leaves them at 0. The
    // first belongs to type "SD", the second to the overhead blind end, as the next test shows.
    EXPECT_EQ(s.BottomDrawerHeight, 0.0f);
    EXPECT_EQ(s.OverheadCornerDepth, 0.0f);
}

TEST(LoadCabinet, ByType)
{
    ProgramState cbe;
    TakeSavedCabinet(cbe, SavedCabinet("B", "CB"));
    EXPECT_EQ(cbe.CabinetType, orbeny::CabinetType::CornerBlindEnd);

    ProgramState oc;
    // 48 differs from the 36 in the record, so the test can tell a length that was kept from one
    // that was loaded.
    oc.CabinetLength = 48;
    TakeSavedCabinet(oc, SavedCabinet("B", "OC"));
    EXPECT_EQ(oc.CabinetLength, 48.0f); // an outside corner has no length

    ProgramState sd;
    TakeSavedCabinet(sd, SavedCabinet("B", "SD"));
    EXPECT_EQ(sd.BottomDrawerHeight, 10.0f);
    EXPECT_EQ(sd.CabinetDepth, 24.0f);

    ProgramState overhead;
    // The same record loaded as overhead: 12 and 30 replace the 24 and 34.5 a base cabinet would
    // get. The corner depth of 13 now counts, and the bottom drawer height of 10 no longer does.
    TakeSavedCabinet(overhead, SavedCabinet("O", "BE"));
    EXPECT_EQ(overhead.CabinetDepth, 12.0f);
    EXPECT_EQ(overhead.CabinetHeight, 30.0f);
    EXPECT_EQ(overhead.TopRailHeight, 1.5f);
    EXPECT_EQ(overhead.OverheadCornerDepth, 13.0f);
    EXPECT_EQ(overhead.BottomDrawerHeight, 0.0f);
}

// The state the editors save with: the four back values and a floor thickness.
ProgramState EditorState()
{
    // The four back values differ from one another, so a swap between base and overhead or between
    // thickness and overlay is caught. The floor thickness of 0.75 differs from the 0.5 that the
    // base editor's box supplies below.
    ProgramState s;
    s.EditedBaseBackThickness = 0.25f;
    s.EditedBaseBackOverlayEnds = 0.5f;
    s.EditedOverheadBackThickness = 0.125f;
    s.EditedOverheadBackOverlayEnds = 0.375f;
    s.FloorThickness = 0.75f;
    return s;
}

TEST(StandardsRecords, EachEditorWritesItsOwnMembersAndTheBackValues)
{
    const ProgramState s = EditorState();

    // The base editor's boxes in order: height, depth, end material, floor, ...
    std::vector<float> base(kBaseStandardsBoxes.size() - 2, 0.0f);
    // The vector is two shorter than the box list, because the back values of the record come from
    // the state and not from this vector. The positions follow the order of the boxes, so
    // reordering that list moves these indexes.
    base[0] = 34.5f;
    base[1] = 24;
    base[2] = 0.75f;
    base[3] = 0.5f;
    const CabinetFileRecord b = BaseStandardsRecord("SMITH", base, s);
    EXPECT_EQ(b.JobName.Raw(), "SMITH" + std::string(15, ' '));
    EXPECT_EQ(b.CabinetHeight, 34.5f);
    EXPECT_EQ(b.CabinetDepth, 24.0f);
    EXPECT_EQ(b.BoxMaterialThickness, 0.75f);
    // The base editor has a floor box, so its 0.5 wins over the 0.75 in the state. The overhead
    // record, checked below, gets the state's value.
    EXPECT_EQ(b.FloorThickness, 0.5f);
    EXPECT_EQ(b.BackThickness, 0.25f);
    EXPECT_EQ(b.BackOverlayEnds, 0.5f);
    EXPECT_EQ(b.OverheadBackThickness, 0.125f);
    EXPECT_EQ(b.OverheadBackOverlayEnds, 0.375f);
    // A text member that nobody sets stays filled with zero bytes, unlike the job name, which is
    // padded with blanks to its 20 characters.
    EXPECT_EQ(b.CabinetId.Raw(), std::string(50, '\0'));

    std::vector<float> overhead(kOverheadStandardsBoxes.size() - 2, 0.0f);
    overhead[0] = 30;
    overhead[1] = 12;
    const CabinetFileRecord o = OverheadStandardsRecord(overhead, s);
    EXPECT_EQ(o.JobName.Raw(), std::string(20, ' '));
    EXPECT_EQ(o.OverheadCabinetHeight, 30.0f);
    EXPECT_EQ(o.OverheadCabinetDepth, 12.0f);
    EXPECT_EQ(o.FloorThickness, 0.75f); // the state's
    EXPECT_EQ(o.CabinetHeight, 0.0f);
    EXPECT_EQ(o.BackOverlayEnds, 0.5f);
}

TEST(StandardsRecords, EveryMemberNoEditorWritesStaysZero)
{
    const ProgramState s = EditorState();
    auto values = [](const std::vector<StandardsBox>& boxes) {
        std::vector<float> v(boxes.size() - 2);
        // Counting from 1 keeps every box value away from zero. The check below takes a member of
        // all zero bytes as not written, so a box value of 0 would look like a missing one.
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = static_cast<float>(i + 1);
        return v;
    };
    // Members by number: the base file's job name, its boxes and all four
    // back values; the overhead file's 20 blanks, floor, boxes and back values.
    const std::set<int> baseMembers = {2,  7,  13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 26, 27, 28,
                                       29, 30, 31, 32, 33, 48, 49, 50, 51, 52, 57, 65, 66, 67, 68};
    // The two sets share only 2, 57 and 65 to 68: the job name, the floor thickness and the four
    // back values. All other box values go to separate members for base and overhead.
    const std::set<int> overheadMembers = {2,  23, 25, 35, 36, 37, 38, 39, 40, 41, 42,
                                           43, 44, 45, 46, 57, 65, 66, 67, 68};
    const struct {
        CabinetFileRecord record;
        const std::set<int>& written;
    } files[] = {{BaseStandardsRecord("SMITH", values(kBaseStandardsBoxes), s), baseMembers},
                 {OverheadStandardsRecord(values(kOverheadStandardsBoxes), s), overheadMembers}};
    for (const auto& file : files) {
        // Working on the encoded bytes lets one loop cover text and number members alike. The 20
        // blanks of the overhead job name count as written, since a blank is not a zero byte.
        const auto bytes = orbeny::EncodeCabinetRecord(file.record);
        for (const orbeny::CabinetMemberInfo& m : orbeny::kCabinetMembers) {
            const bool zero = std::all_of(bytes.begin() + m.offset, bytes.begin() + m.offset + m.size,
                                          [](std::uint8_t b) { return b == 0; });
            // Compares both ways: a listed member left at zero fails, and so does an unlisted
            // member that received a value. A new editor box therefore needs its member number
            // added to the set above.
            EXPECT_EQ(zero, !file.written.contains(m.number)) << m.name;
        }
    }
}

TEST(FaceFrameElevation, ScaleByTargetAndSize)
{
    struct Case {
        ElevationTarget target;
        double height, length;
        int scale;
    };
    // The width and height of a screen target are left at 0, since its scale is one of two fixed
    // values: 6 up to and including 60 high and 73 long, and 3 as soon as either limit is passed.
    const ElevationTarget screen{ElevationOutput::Screen, 0, 0};
    // The printer scales before any reduction are 50, 26 and 30, and a cabinet over 72 high or
    // over 120 long gets three quarters of that. Halves go to the even number: 37.5 and 19.5 would
    // become 38 and 20 by ordinary rounding as well, so only 22.5 to 22 tells the two rules apart.
    const Case cases[] = {
        {screen, 60, 73, 6},
        {screen, 60.25, 73, 3},
        {screen, 60, 73.5, 3},
        {{ElevationOutput::Printer, 6600, 5100}, 72, 120, 50},
        {{ElevationOutput::Printer, 6600, 5100}, 30, 121, 38},   // 37.5 to the even 38
        {{ElevationOutput::Printer, 3432, 2600}, 72.5, 30, 20},  // 26 x 0.75 = 19.5 -> 20
        {{ElevationOutput::Printer, 3960, 3000}, 30, 130, 22},   // 30 x 0.75 = 22.5 -> 22
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceFrameElevationScale(c.target, c.height, c.length), c.scale)
            << c.target.ScaleWidth << ' ' << c.height << ' ' << c.length;
}

TEST(FaceFrameElevation, FrameCentredOnTheTarget)
{
    ElevationVariables v;
    v.FrameDrawWidth = 438; // 73 long at 6
    v.FrameDrawHeight = 360;
    // The screen centre works out at 300 across and 172 down: 300 - 438 / 2 = 81 and 172 - 360 / 2
    // = -8. The negative top is kept as it is and not moved to 0, so the frame stays centred.
    CentreFrame(v, ElevationTarget{ElevationOutput::Screen, 0, 0});
    EXPECT_EQ(v.FrameLeft, 81.0f);
    EXPECT_EQ(v.FrameTop, -8.0f);
    EXPECT_EQ(v.FrameRight, 519.0f);
    EXPECT_EQ(v.FrameBottom, 352.0f);

    // Centres the same frame again. The draw width and height are inputs that the first call
    // leaves alone, and the earlier edges have no influence: 6600 / 2 - 219 = 3081 and 5100 / 2 -
    // 180 = 2370.
    CentreFrame(v, ElevationTarget{ElevationOutput::Printer, 6600, 5100});
    EXPECT_EQ(v.FrameLeft, 3081.0f);
    EXPECT_EQ(v.FrameTop, 2370.0f);
}

} // namespace
} // namespace vlwin
