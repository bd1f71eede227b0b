// Saving a stacked-drawer cabinet: the sizes Save Cabinet stores, and the
// bytes of two saved cabinets written by hand from the member table, loaded
// back as the selection screen loads a cabinet.
#include <gtest/gtest.h>

#include <string>

#include "common/core/cabinetrecord.h"
#include "main/frame/core/cabinetsetup.h"
#include "main/stackeddrawer/core/sdsave.h"
#include "recordbytes.h"
#include "sdcabinetdata.h"

namespace vlwin {
namespace {

using frametest::RecordBytes;

StackedDrawerSaveInput TopDrawer()
{
    StackedDrawerSaveInput in = sdcabdata::TopDrawerCabinet<StackedDrawerSaveInput>();
    in.CabinetOrientation = orbeny::Orientation::Base;
    in.CabinetType = orbeny::CabinetType::StackedDrawer;
    return in;
}

std::string Bytes(const orbeny::CabinetFileRecord& r)
{
    const auto encoded = orbeny::EncodeCabinetRecord(r);
    return std::string(encoded.begin(), encoded.end());
}

TEST(StackedDrawerSaveSizes, WorkedExampleAndNothingElse)
{
    WorkValues w;
    w.EndDepth = -1; // the cut list's: not computed here
    w.RunnerSupportLength = -1;
    w.DoorHeight = -1;
    ComputeStackedDrawerSaveSizes(TopDrawer(), w);
    EXPECT_EQ(w.BoxHeight, 29.75f);
    EXPECT_EQ(w.DrawerStackHeight, 28.25f);
    EXPECT_EQ(w.InsideFrameWidth, 15);
    EXPECT_EQ(w.DoorOpeningWidth, 15);
    EXPECT_EQ(w.DrawerSideLength, 21);
    EXPECT_EQ(w.DrawerEndLength, 13);
    EXPECT_EQ(w.DrawerBottomWidth, 13.4375f);
    EXPECT_EQ(w.DrawerBottomLength, 20.4375f);
    EXPECT_EQ(w.TopDrawerSideHeight, 5.5f);
    EXPECT_EQ(w.RemainingDrawerBoxHeight, 4.9166665f);
    EXPECT_EQ(w.RemainingDrawerOpeningHeight, 5.4166665f);
    EXPECT_EQ(w.DrawerFrontHeight, 6.75f);
    EXPECT_EQ(w.RemainingDrawerFrontHeight, 6.1666665f);
    EXPECT_EQ(w.BottomDrawerFrontHeight, 1.25f);
    EXPECT_EQ(w.DoorWidth, 16);
    EXPECT_EQ(w.DrawerFrontWidth, 16);
    EXPECT_EQ(w.EndDepth, -1);
    EXPECT_EQ(w.RunnerSupportLength, -1);
    EXPECT_EQ(w.DoorHeight, -1);
}

TEST(StackedDrawerSaveSizes, BottomDrawerAloneAndNoBottomRail)
{
    // The bottom drawer is the only remaining drawer: no shared height.
    StackedDrawerSaveInput in = TopDrawer();
    sdcabdata::NoTopDrawer(in);
    in.boxes.NUMOPENS = " 1";
    in.boxes.BDH = " 10";
    WorkValues w;
    w.RemainingDrawerBoxHeight = w.RemainingDrawerOpeningHeight = 7;
    ComputeStackedDrawerSaveSizes(in, w);
    EXPECT_EQ(w.RemainingDrawerBoxHeight, 0);
    EXPECT_EQ(w.RemainingDrawerOpeningHeight, 0);
    EXPECT_EQ(w.RemainingDrawerFrontHeight, 1.25f); // .5 + .375 + .375
    EXPECT_EQ(w.BottomDrawerBoxHeight, 9.5f);
    EXPECT_EQ(w.BottomDrawerFrontHeight, 10.75f);

    // Without a bottom rail the bottom front has no lower overlay.
    in.boxes.BRHGT = " 0";
    ComputeStackedDrawerSaveSizes(in, w);
    EXPECT_EQ(w.BottomDrawerFrontHeight, 10.375f);
}

// The shop's base standards file as the template of a new cabinet's record,
// with two members that no stacked-drawer save writes (34 and 56).
std::string TemplateBytes()
{
    return RecordBytes()
        .t(20, 20, "SMITH KITCHEN")
        .f(94, 24).f(115, 34.5f).f(119, 1.5f).f(123, 1.5f).f(127, 1.5f).f(131, 4).f(135, 3)
        .f(139, 6).f(143, 0.5f).f(147, 0.75f).f(151, 0.5f).f(159, 3.5f).f(167, 0.75f)
        .f(171, 1).f(175, 0.5f).f(179, 0.375f).f(183, 21).f(187, 0.75f)
        .f(191, 0.75f)  // 32 NailerThickness
        .f(195, 3)
        .f(199, 12)     // 34 OverheadCornerDepth
        .f(255, 0.375f) // 48 DovetailDepth
        .f(259, 1.5f).f(263, 0.375f).f(267, 0.375f).f(271, 0.375f)
        .raw(287, "L")  // 56 CornerPlacement
        .f(288, 0.75f).f(320, 0.25f).f(324, 0.5f).f(328, 0.25f).f(332, 0.5f)
        .bytes;
}

// SD1 saved as a new cabinet over the template with its job name.
std::string FirstCabinetBytes()
{
    return RecordBytes()
        .t(20, 20, "SMITH KITCHEN")   // 2 the template's job name
        .t(40, 50, "SD1")             // 3
        .raw(90, "B")                 // 4
        .t(91, 2, "SD")               // 5
        .raw(93, "S")                 // 6
        .f(94, 24)                    // 7 CABDPTH
        // 8, 9: no base cabinet routine ran; 10: never set (a zero byte)
        .f(107, 18)                   // 11 CABLGTH
        .f(111, 3)                    // 12 NUMOPENS
        .f(115, 34.5f)                // 13 CABHGT
        .f(119, 1.5f)                 // 14 SWIDTH
        .f(123, 1.5f)                 // 15 CSWIDTH
        .f(127, 1.5f)                 // 16 ApronHeight
        .f(131, 4)                    // 17 KICKHGT
        .f(135, 3)                    // 18 KickDepth
        .f(139, 6)                    // 19 DrawerOpeningHeight
        .f(143, 0.5f)                 // 20
        .f(147, 0.75f)                // 21
        .f(151, 0.5f)                 // 22 DOOROVLY
        // 23: 0
        .f(159, 3.5f)                 // 24
        .f(163, 1.5f)                 // 25 BRHGT
        .f(167, 0.75f)                // 26
        .f(171, 1)                    // 27
        .f(175, 0.5f)                 // 28
        .f(179, 0.375f)               // 29
        .f(183, 21)                   // 30
        .f(187, 0.75f)                // 31
        // 32: 0, not the template's
        .f(195, 3)                    // 33
        .f(199, 12)                   // 34 the template's
        // 48: 0, not the template's
        .f(259, 1.5f)                 // 49 BRHGT
        .f(263, 0.375f)               // 50
        .f(267, 0.375f)               // 51
        .f(271, 0.375f)               // 52
        // 53: BDH empty, 0
        .f(279, 3)                    // 54 NUMOPENS
        .f(283, 4.9166665f)           // 55 (28.25 - 12) / 3 - .5
        .raw(287, "L")                // 56 the template's
        .f(288, 0.75f)                // 57 the template's
        .f(292, 16)                   // 58 15 + 2 x .5
        // 59: no base cabinet routine ran
        .f(300, 6.75f)                // 60 6 + .375 + .375
        .f(304, 6.1666665f)           // 61 4.9166665 + .5 + .75
        .f(308, 1.25f)                // 62 0 + .5 + .75
        .f(320, 0.25f)                // 65
        .f(324, 0.5f)                 // 66
        .f(328, 0.25f)                // 67 the template's
        .f(332, 0.5f)                 // 68 the template's
        .bytes;
}

// SD2, a cabinet loaded from "JONES BATH" and saved keeping that job name,
// over the window's record of the first save: 21" long, no top drawer, a 10"
// bottom drawer, custom data; an earlier base cabinet of the run left the
// drawer position, the outside corner's end widths and a door height.
std::string SecondCabinetBytes()
{
    return RecordBytes()
        .t(20, 20, "JONES BATH")      // 2
        .t(40, 50, "SD2")             // 3
        .raw(90, "B")                 // 4
        .t(91, 2, "SD")               // 5
        .raw(93, "C")                 // 6
        .f(94, 24)                    // 7
        .f(98, 19.25f)                // 8 left by the base screen
        .f(102, 22.5f)                // 9 left by the base screen
        .raw(106, "R")                // 10 left by the base screen
        .f(107, 21)                   // 11
        .f(111, 3)                    // 12
        .f(115, 34.5f)                // 13
        .f(119, 1.5f)                 // 14
        .f(123, 1.5f)                 // 15
        .f(127, 1.5f)                 // 16
        .f(131, 4)                    // 17
        .f(135, 3.5f)                 // 18 the loaded cabinet's kick depth
        // 19: no top drawer
        .f(143, 0.5f)                 // 20
        .f(147, 0.75f)                // 21
        .f(151, 0.5f)                 // 22
        .f(159, 3.5f)                 // 24
        .f(163, 1.5f)                 // 25
        .f(167, 0.75f)                // 26
        .f(171, 1)                    // 27
        .f(175, 0.5f)                 // 28
        .f(179, 0.375f)               // 29
        .f(183, 18)                   // 30 the loaded cabinet's drawer depth
        .f(187, 0.75f)                // 31
        .f(195, 3)                    // 33
        .f(199, 12)                   // 34 as the first save left it
        .f(259, 1.5f)                 // 49
        .f(263, 0.375f)               // 50
        .f(267, 0.375f)               // 51
        .f(271, 0.375f)               // 52
        .f(275, 10)                   // 53 BDH
        .f(279, 3)                    // 54
        .f(283, 6.375f)               // 55 (28.25 - (10 + 3 + 1.5)) / 2 - .5
        .raw(287, "L")                // 56 as the first save left it
        .f(288, 0.75f)                // 57 as the first save left it
        .f(292, 19)                   // 58 (21 - 3) + 1
        .f(296, 19.75f)               // 59 left by the base screen
        .f(300, 0.75f)                // 60 0 + .375 + .375
        .f(304, 7.625f)               // 61 6.375 + .5 + .75
        .f(308, 10.75f)               // 62 9.5 + .5 + .75
        .f(320, 0.25f)                // 65
        .f(324, 0.5f)                 // 66
        .f(328, 0.25f)                // 67
        .f(332, 0.5f)                 // 68
        .bytes;
}

TEST(StackedDrawerSaveRecord, TwoCabinetsByteForByteAndLoadedBack)
{
    // A new cabinet: the template is read and its job name taken.
    orbeny::CabinetFileRecord record = orbeny::DecodeCabinetRecord(TemplateBytes());
    StackedDrawerSaveInput first = TopDrawer();
    first.FloorThickness = 1; // member 57 is not written: the template's stays
    ASSERT_FALSE(CheckStackedDrawerSave(first));
    WorkValues work;
    ComputeStackedDrawerSaveSizes(first, work);
    const std::string templateJob = TemplateJobName(record);
    EXPECT_EQ(templateJob, "SMITH KITCHEN       ");
    WriteStackedDrawerSaveMembers(record, first, work, templateJob);
    EXPECT_EQ(Bytes(record), FirstCabinetBytes());

    // A loaded cabinet that keeps its job name: no template, the window's
    // record of the first save is written over.
    StackedDrawerSaveInput second = TopDrawer();
    sdcabdata::NoTopDrawer(second);
    second.boxes.CABID = "SD2";
    second.boxes.CABLGTH = " 21";
    second.boxes.BDH = " 10";
    second.DataSource = orbeny::DataSource::Custom;
    second.DrawerPosition = orbeny::Side::Right;
    second.KickDepth = 3.5f;
    second.DrawerBoxDepth = 18;
    work.OcLeftEndWidth = 19.25f;
    work.OcRightEndWidth = 22.5f;
    work.DoorHeight = 19.75f;
    ASSERT_FALSE(CheckStackedDrawerSave(second));
    ComputeStackedDrawerSaveSizes(second, work);
    WriteStackedDrawerSaveMembers(record, second, work, "JONES BATH");
    EXPECT_EQ(Bytes(record), SecondCabinetBytes());

    // Loading them back gives the selection screen what it puts in the boxes.
    ProgramState s;
    TakeSavedCabinet(s, orbeny::DecodeCabinetRecord(FirstCabinetBytes()));
    EXPECT_EQ(s.JobName, "SMITH KITCHEN");
    EXPECT_EQ(s.LoadedCabinetId, "SD1");
    EXPECT_EQ(s.CabinetOrientation, orbeny::Orientation::Base);
    EXPECT_EQ(s.CabinetType, orbeny::CabinetType::StackedDrawer);
    EXPECT_EQ(s.DataSource, orbeny::DataSource::Standards);
    EXPECT_EQ(s.OwningScreen(), OwningScreenKind::StackedDrawer);
    EXPECT_EQ(s.CabinetLength, 18);
    EXPECT_EQ(s.OpeningCount, 3);
    EXPECT_EQ(s.DrawerOpeningHeight, 6);
    EXPECT_EQ(s.BottomDrawerHeight, 0);

    TakeSavedCabinet(s, orbeny::DecodeCabinetRecord(SecondCabinetBytes()));
    EXPECT_EQ(s.JobName, "JONES BATH");
    EXPECT_EQ(s.LoadedCabinetId, "SD2");
    EXPECT_EQ(s.DataSource, orbeny::DataSource::Custom);
    EXPECT_EQ(s.CabinetLength, 21);
    EXPECT_EQ(s.CabinetHeight, 34.5f);
    EXPECT_EQ(s.CabinetDepth, 24);
    EXPECT_EQ(s.OpeningCount, 3);
    EXPECT_EQ(s.StileWidth, 1.5f);
    EXPECT_EQ(s.CenterStileWidth, 1.5f);
    EXPECT_EQ(s.ApronHeight, 1.5f);
    EXPECT_EQ(s.BottomRailHeight, 1.5f);
    EXPECT_EQ(s.KickHeight, 4);
    EXPECT_EQ(s.DrawerOpeningHeight, 0);
    EXPECT_EQ(s.BottomDrawerHeight, 10);
    EXPECT_EQ(s.BoxMaterialThickness, 0.75f);
    EXPECT_EQ(s.DoorOverlaySides, 0.5f);
    EXPECT_EQ(s.KickDepth, 3.5f);
    EXPECT_EQ(s.DrawerBoxDepth, 18);
    EXPECT_EQ(s.DrawerPosition, orbeny::Side::Right);
}

TEST(StackedDrawerSaveRecord, LongIdIsCutAndProposedWhole)
{
    StackedDrawerSaveInput in = TopDrawer();
    in.boxes.CABID = std::string(50, 'A') + std::string(10, 'B');
    orbeny::CabinetFileRecord r;
    WriteStackedDrawerSaveMembers(r, in, WorkValues{}, "J");
    EXPECT_EQ(r.CabinetId.Raw(), std::string(50, 'A'));
    EXPECT_EQ(r.JobName.Raw(), "J" + std::string(19, ' '));
    EXPECT_EQ(ProposedCabinetFileName(in.boxes.CABID), in.boxes.CABID);
}

} // namespace
} // namespace vlwin
