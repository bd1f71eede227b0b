// Saving an overhead cabinet: SAVECAB's refusals and the values it sets, and
// the bytes of two saved cabinets (laid down by hand from the record table),
// loaded back through the program's loading of a saved cabinet.
#include <gtest/gtest.h>

#include <string>

#include "main/frame/core/cabinetsetup.h"
#include "main/overhead/core/overheadsave.h"
#include "overheadcabinetdata.h"
#include "recordbytes.h"

namespace vlwin {
namespace {

using frametest::RecordBytes;
using ovhdcabdata::OverheadStandards;
using ovhdcabdata::StandardCabinet;

// The run's program-wide values that the save reads and sets.
struct SaveRun {
    ConstructionStandards standards = OverheadStandards();
    WorkValues work;
    orbeny::Side cornerPlacement{}; // a zero byte until first set
};

TEST(OverheadSaveChecks, RefusalsInOrder)
{
    struct Case {
        const char* type;
        std::vector<std::pair<std::string OverheadBoxTexts::*, const char*>> texts;
        const char* message; // nullptr: accepted
        const char* focus;
    };
    const char* id = "YOU MUST ENTER A CABINET ID TO SAVE.";
    const char* openings = "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.";
    const char* empty = "YOU MUST ENTER A VALUE FOR EVERY DIMENSION.";
    const Case cases[] = {
        {"S", {{&OverheadBoxTexts::CABID, ""}}, id, "CABID"},
        {"S", {{&OverheadBoxTexts::CABID, "   "}, {&OverheadBoxTexts::NUMOPENS, "0"}}, id, "CABID"},
        {"S", {{&OverheadBoxTexts::NUMOPENS, " 0"}}, openings, "NUMOPENS"},
        {"S", {{&OverheadBoxTexts::NUMOPENS, ""}}, openings, "NUMOPENS"},
        {"S", {{&OverheadBoxTexts::CABDPTH, ""}}, empty, "CABDPTH"},
        {"S", {{&OverheadBoxTexts::DOOROVLY, ""}}, empty, "DOOROVLY"},
        {"BE", {{&OverheadBoxTexts::CCDPTH, ""}}, empty, "CCDPTH"},
        {"S", {{&OverheadBoxTexts::TRHGT, ""}}, nullptr, ""},
        {"S", {{&OverheadBoxTexts::BMATTHCK, ""}}, nullptr, ""},
    };
    for (const Case& t : cases) {
        OverheadInput in = StandardCabinet(t.type);
        in.boxes.CCDPTH = " 24";
        in.LEFTCHECK = true;
        for (const auto& [member, text] : t.texts) in.boxes.*member = text;
        SaveRun run;
        run.standards.OverheadCornerDepth = 24;
        run.standards.TopRailHeight = 9;
        run.work.DoorWidth = 99;
        const auto refusal = PrepareOverheadSave(in, run.standards, run.work, run.cornerPlacement);
        if (!t.message) {
            EXPECT_FALSE(refusal.has_value()) << refusal->text;
            continue;
        }
        ASSERT_TRUE(refusal.has_value()) << t.type << ' ' << t.focus;
        EXPECT_EQ(refusal->title, "DATA ERROR");
        EXPECT_EQ(refusal->text, t.message);
        EXPECT_EQ(refusal->focusBox, t.focus);
        // Nothing taken but the corner depth, which is a blind end's alone.
        EXPECT_EQ(run.cornerPlacement, orbeny::Side{}) << t.focus;
        EXPECT_EQ(run.standards.TopRailHeight, 9) << t.focus;
        EXPECT_EQ(run.work.DoorWidth, 99) << t.focus;
        EXPECT_EQ(run.standards.OverheadCornerDepth, t.type == std::string("BE") ? 24 : 0);
    }
}

TEST(OverheadSaveValues, DoorSizesByType)
{
    // Door height 30 - (2 + 1 1/2) + 1/4 + 3/8 for every type.
    struct Case {
        const char* type;
        const char* length;
        const char* openings;
        float opening, door;
    };
    const Case cases[] = {
        {"S", " 36", " 2", 15.5f, 16.5f},  // (36 - (2 + 3)) / 2; + 1
        {"SS", " 36", " 2", 15.5f, 16.5f},
        {"SC", " 36", " 2", 15.5f, 16.5f},
        {"C", " 30", " 2", 11.75f, 12.75f}, // (30 - (2 + 4 1/2)) / 2
        {"BE", " 36.5", " 1", 7.5f, 8.5f},  // (36 - (0 + 1 1/2 + 24 + 3)) / 1
    };
    for (const Case& t : cases) {
        OverheadInput in = StandardCabinet(t.type);
        in.boxes.CABLGTH = t.length;
        in.boxes.NUMOPENS = t.openings;
        in.boxes.CCDPTH = " 24";
        SaveRun run;
        ASSERT_FALSE(PrepareOverheadSave(in, run.standards, run.work, run.cornerPlacement)) << t.type;
        EXPECT_EQ(run.work.DoorOpeningWidth, t.opening) << t.type;
        EXPECT_EQ(run.work.DoorWidth, t.door) << t.type;
        EXPECT_EQ(run.work.DoorHeight, 27.125f) << t.type;
    }
}

TEST(OverheadSaveValues, TheSideIsWhatTheUserTicked)
{
    struct Case {
        bool left, right;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {true, false, "R", "L"},  // saved with RIGHT before, ticked LEFT now
        {false, true, "L", "R"},
        {false, false, "R", "R"}, // neither: the last side stays
        {true, true, "L", "R"},
    };
    for (const Case& t : cases) {
        OverheadInput in = StandardCabinet("C");
        in.LEFTCHECK = t.left;
        in.RIGHTCHECK = t.right;
        SaveRun run;
        run.cornerPlacement = orbeny::ParseSide(t.before);
        ASSERT_FALSE(PrepareOverheadSave(in, run.standards, run.work, run.cornerPlacement));
        EXPECT_EQ(run.cornerPlacement, orbeny::ParseSide(t.after)) << t.left << t.right << t.before;
    }
}

TEST(OverheadSaveValues, RailHeightsFromTheBoxes)
{
    OverheadInput in = StandardCabinet();
    in.boxes.TRHGT = " 1.75";
    in.boxes.BRHGT = "";
    SaveRun run;
    ASSERT_FALSE(PrepareOverheadSave(in, run.standards, run.work, run.cornerPlacement));
    EXPECT_EQ(run.standards.TopRailHeight, 1.75f);
    EXPECT_EQ(run.standards.OverheadBottomRailHeight, 0);
    EXPECT_EQ(run.work.DoorHeight, 28.875f); // 30 - 1 3/4 + 5/8
}

// A base standards file as the save reads it for its template: the base
// members a shop fills, zeros elsewhere.
RecordBytes BaseTemplate()
{
    RecordBytes r;
    r.t(20, 20, "SMITH KITCHEN")
        .f(94, 24)       // 7 CabinetDepth
        .f(115, 34.5f)   // 13 CabinetHeight
        .f(119, 1.5f)    // 14 StileWidth
        .f(131, 4)       // 17 KickHeight
        .f(147, 0.75f)   // 21 BoxMaterialThickness
        .f(151, 0.5f)    // 22 DoorOverlaySides
        .f(159, 3.5f)    // 24 NailerHeight
        .f(187, 0.75f)   // 31 FaceMaterialThickness
        .f(195, 3)       // 33 CornerStileWidth
        .f(267, 0.375f)  // 51 DoorOverlayTop
        .f(271, 0.375f)  // 52 DoorOverlayBottom
        .f(288, 0.75f)   // 57 FloorThickness
        .f(320, 0.25f)   // 65 BackThickness
        .f(324, 0.5f)    // 66 BackOverlayEnds
        .f(328, 0.5f)    // 67 OverheadBackThickness
        .f(332, 0.75f);  // 68 OverheadBackOverlayEnds
    return r;
}

// Corner cabinet "W1" from the standards, LEFT ticked, saved first in the run
// with the current job name: the template with the overhead members over it.
RecordBytes CornerW1Left()
{
    RecordBytes r = BaseTemplate();
    r.t(40, 50, "W1")     // 3 CabinetId
        .raw(90, "O")     // 4 CabinetOrientation
        .t(91, 2, "C")    // 5 CabinetType
        .raw(93, "S")     // 6 DataSource
        .f(107, 30)       // 11 CabinetLength
        .f(111, 2)        // 12 OpeningCount
        .f(155, 1.5f)     // 23 TopRailHeight := TRHGT
        .f(163, 2)        // 25 OverheadBottomRailHeight := BRHGT
        .f(199, 0)        // 34 OverheadCornerDepth: 0 for a corner cabinet
        .f(203, 3)        // 35 UpperNailerHeight
        .f(207, 2.5f)     // 36 LowerNailerHeight
        .f(211, 0.25f)    // 37 OverheadDoorOverlayBottom := DoorOverlayBottom
        .f(215, 0.375f)   // 38 OverheadDoorOverlayTop := DoorOverlayTop
        .f(219, 0.75f)    // 39 OverheadFaceMaterialThickness
        .f(223, 12)       // 40 OverheadCabinetDepth := CABDPTH
        .f(227, 30)       // 41 OverheadCabinetHeight := CABHGT
        .f(231, 1.5f)     // 42 OverheadStileWidth := SWIDTH
        .f(235, 2)        // 43 OverheadCenterStileWidth := CSWIDTH
        .f(239, 3)        // 44 OverheadCornerStileWidth
        .f(243, 0.75f)    // 45 OverheadBoxMaterialThickness := BoxMaterialThickness
        .f(247, 0.5f)     // 46 OverheadDoorOverlaySides := DOOROVLY
        .raw(287, "L")    // 56 CornerPlacement
        .f(292, 12.75f)   // 58 DoorWidth: (30 - (2 + 1 1/2 + 3)) / 2 + 1
        .f(296, 27.125f)  // 59 DoorHeight: 30 - (2 + 1 1/2) + 1/4 + 3/8
        .f(328, 0.25f)    // 67 OverheadBackThickness := BackThickness
        .f(332, 0.5f);    // 68 OverheadBackOverlayEnds := BackOverlayEnds
    return r;
}

// The next cabinet of the run, typed in custom: blind end "W2 BLIND", 36 1/2
// long, one opening, corner depth 24, RIGHT ticked; saved over W1's record with
// the original job name. Every overhead member is this cabinet's; the rest is
// still the template's.
RecordBytes BlindEndW2Right()
{
    RecordBytes r = BaseTemplate();
    r.t(40, 50, "W2 BLIND")
        .raw(90, "O")
        .t(91, 2, "BE")
        .raw(93, "C")
        .f(107, 36.5f)    // 11
        .f(111, 1)        // 12
        .f(155, 2.25f)    // 23
        .f(163, 1.25f)    // 25
        .f(199, 24)       // 34 OverheadCornerDepth := CCDPTH
        .f(203, 3)
        .f(207, 2.5f)
        .f(211, 0.25f)
        .f(215, 0.375f)
        .f(219, 0.75f)
        .f(223, 13)       // 40
        .f(227, 36)       // 41
        .f(231, 1.75f)    // 42
        .f(235, 1.5f)     // 43
        .f(239, 3)        // 44
        .f(243, 0.625f)   // 45
        .f(247, 0.375f)   // 46
        .raw(287, "R")    // 56
        .f(292, 8)        // 58: (36 - (0 + 1 3/4 + 24 + 3)) / 1 + 3/4
        .f(296, 33.125f)  // 59: 36 - (1 1/4 + 2 1/4) + 1/4 + 3/8
        .f(328, 0.25f)
        .f(332, 0.5f);
    return r;
}

std::string Bytes(const orbeny::CabinetFileRecord& r)
{
    const auto encoded = orbeny::EncodeCabinetRecord(r);
    return std::string(encoded.begin(), encoded.end());
}

void ExpectBytes(const orbeny::CabinetFileRecord& record, const RecordBytes& expected)
{
    const std::string actual = Bytes(record);
    ASSERT_EQ(actual.size(), expected.bytes.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected.bytes[i]) {
            ADD_FAILURE() << "first difference at byte " << i;
            return;
        }
    }
}

TEST(OverheadSaveRecord, TwoCabinetsOfARunByteForByte)
{
    SaveRun run;

    // W1: the template read (answer CURRENT), its job name with its blanks.
    OverheadInput w1 = StandardCabinet("C");
    w1.LEFTCHECK = true;
    ASSERT_FALSE(PrepareOverheadSave(w1, run.standards, run.work, run.cornerPlacement));
    orbeny::CabinetFileRecord record = orbeny::DecodeCabinetRecord(BaseTemplate().bytes);
    std::string jobName = TemplateJobName(record);
    EXPECT_EQ(jobName, "SMITH KITCHEN       ");
    WriteOverheadSaveMembers(record, w1, run.standards, run.work, jobName, run.cornerPlacement);
    ExpectBytes(record, CornerW1Left());

    // W2: typed in custom after New Cabinet; the window's record and job name
    // kept (answer ORIGINAL).
    OverheadInput w2 = StandardCabinet("BE");
    w2.DataSource = orbeny::DataSource::Custom;
    w2.boxes = OverheadBoxTexts{"W2 BLIND", " 36.5", " 36", " 13", " 1", " 1.75", " 1.5", " 2.25",
                                " 1.25", " .625", " .375", " 24"};
    w2.RIGHTCHECK = true;
    run.standards.BoxMaterialThickness = 0.625f; // as BMATTHCK and CCDPTH left them
    run.standards.OverheadCornerDepth = 24;
    ASSERT_FALSE(PrepareOverheadSave(w2, run.standards, run.work, run.cornerPlacement));
    WriteOverheadSaveMembers(record, w2, run.standards, run.work, jobName, run.cornerPlacement);
    ExpectBytes(record, BlindEndW2Right());
}

// Answer ORIGINAL before the window's record ever took the template: every
// member the save does not write is still a zero byte or 0, the job name is
// the current one, and no side was ever set.
TEST(OverheadSaveRecord, OriginalBeforeAnyTemplateKeepsZeroBytes)
{
    SaveRun run;
    const OverheadInput in = StandardCabinet("S");
    ASSERT_FALSE(PrepareOverheadSave(in, run.standards, run.work, run.cornerPlacement));
    orbeny::CabinetFileRecord record; // as the program starts
    WriteOverheadSaveMembers(record, in, run.standards, run.work, "SMITH KITCHEN",
                             run.cornerPlacement);

    RecordBytes expected;
    expected.t(20, 20, "SMITH KITCHEN")
        .t(40, 50, "W1")
        .raw(90, "O")
        .t(91, 2, "S")
        .raw(93, "S")
        .f(107, 30)
        .f(111, 2)
        .f(155, 1.5f)
        .f(163, 2)
        .f(203, 3)
        .f(207, 2.5f)
        .f(211, 0.25f)
        .f(215, 0.375f)
        .f(219, 0.75f)
        .f(223, 12)
        .f(227, 30)
        .f(231, 1.5f)
        .f(235, 2)
        .f(239, 3)
        .f(243, 0.75f)
        .f(247, 0.5f)
        .f(292, 13.5f)   // (30 - (2 + 3)) / 2 + 1
        .f(296, 27.125f)
        .f(328, 0.25f)
        .f(332, 0.5f);
    ExpectBytes(record, expected);
}

TEST(OverheadSaveRecord, SavedCabinetsLoadBack)
{
    {
        ProgramState s;
        TakeSavedCabinet(s, orbeny::DecodeCabinetRecord(CornerW1Left().bytes));
        EXPECT_EQ(s.CabinetOrientation, orbeny::Orientation::Overhead);
        EXPECT_EQ(s.CabinetType, orbeny::CabinetType::Corner);
        EXPECT_EQ(s.DataSource, orbeny::DataSource::Standards);
        EXPECT_EQ(s.CornerPlacement, orbeny::Side::Left);
        EXPECT_EQ(s.OverheadCornerDepth, 0);
        EXPECT_EQ(s.LoadedCabinetId, "W1");
        EXPECT_EQ(s.CabinetLength, 30);
        EXPECT_EQ(s.OpeningCount, 2);
        EXPECT_EQ(s.CenterStileWidth, 2);
    }
    ProgramState s;
    TakeSavedCabinet(s, orbeny::DecodeCabinetRecord(BlindEndW2Right().bytes));
    EXPECT_EQ(s.CabinetOrientation, orbeny::Orientation::Overhead);
    EXPECT_EQ(s.CabinetType, orbeny::CabinetType::BlindEnd);
    EXPECT_EQ(s.DataSource, orbeny::DataSource::Custom);
    EXPECT_EQ(s.JobName, "SMITH KITCHEN");
    EXPECT_EQ(s.LoadedCabinetId, "W2 BLIND");
    EXPECT_EQ(s.CornerPlacement, orbeny::Side::Right);
    // What the boxes show again.
    EXPECT_EQ(s.CabinetLength, 36.5f);
    EXPECT_EQ(s.CabinetHeight, 36);
    EXPECT_EQ(s.CabinetDepth, 13);
    EXPECT_EQ(s.OpeningCount, 1);
    EXPECT_EQ(s.StileWidth, 1.75f);
    EXPECT_EQ(s.CenterStileWidth, 1.5f);
    EXPECT_EQ(s.TopRailHeight, 2.25f);
    EXPECT_EQ(s.OverheadBottomRailHeight, 1.25f);
    EXPECT_EQ(s.BoxMaterialThickness, 0.625f);
    EXPECT_EQ(s.DoorOverlaySides, 0.375f);
    EXPECT_EQ(s.OverheadCornerDepth, 24);
    // The overhead standards the cabinet was built with.
    EXPECT_EQ(s.OverheadCornerStileWidth, 3);
    EXPECT_EQ(s.OverheadFaceMaterialThickness, 0.75f);
    EXPECT_EQ(s.UpperNailerHeight, 3);
    EXPECT_EQ(s.LowerNailerHeight, 2.5f);
    EXPECT_EQ(s.DoorOverlayTop, 0.375f);
    EXPECT_EQ(s.DoorOverlayBottom, 0.25f);
    EXPECT_EQ(s.BackThickness, 0.25f);
    EXPECT_EQ(s.BackOverlayEnds, 0.5f);
}

TEST(OverheadSaveRecord, NoSideYetIsAZeroByte)
{
    OverheadInput in = StandardCabinet("S");
    SaveRun run;
    ASSERT_FALSE(PrepareOverheadSave(in, run.standards, run.work, run.cornerPlacement));
    orbeny::CabinetFileRecord record;
    record.CornerPlacement = "L"; // an earlier cabinet's
    WriteOverheadSaveMembers(record, in, run.standards, run.work, "J", run.cornerPlacement);
    EXPECT_EQ(record.CornerPlacement.Raw(), std::string(1, '\0'));
    EXPECT_EQ(record.JobName.Raw(), "J" + std::string(19, ' '));
    EXPECT_EQ(record.CabinetType.Raw(), "S ");
}

} // namespace
} // namespace vlwin
