// Reading the listed files into entries, and the refusals of PROCESS.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "main/testsupport/savedcabinets.h"
#include "paneldoors/core/job.h"
#include "paneldoors/tests/vevoratesting.h"

using namespace vevora;
using namespace vevoratest;
using savedcabinets::BaseCabinet;
using savedcabinets::OutsideCornerCabinet;
using savedcabinets::OverheadCabinet;
using savedcabinets::StackedDrawerCabinet;
using orbeny::Orientation;
using Type = orbeny::CabinetType;
namespace fs = std::filesystem;

namespace {

// {doorCount, doorWidth, doorHeight, frontWidth, {{count, height} x 3}, left, right, corner doors}
using S = CabinetSizes;

class ListedFiles : public JobFolderTest {};

}  // namespace

// The cabinets as vlwin325 saves them over the shop's standards (height
// 34 1/2, kick 4, counter top 1 1/2, apron, stiles, rails and bottom rail
// 1 1/2, drawer opening 5 1/2, door overlay 1/2 at the sides, door and front
// overlays 3/8 top and bottom; overhead: top rail 2, bottom rail 1 1/2): a
// base box 34.5 - 5.5 = 29 high, its doors 29 - (1.5 + 1.5 + 5.5 + 1.5) +
// .75 = 19.75 high under fronts 5.5 + .75 = 6.25 high, its doors
// 2 x .5 wider than their openings.
TEST(EntrySizes, SavedCabinetsOfEveryKind) {
    struct Case {
        const char* what;
        orbeny::CabinetFileRecord record;
        Orientation orientation;
        Type type;
        S expected;
    };
    const Orientation base = Orientation::Base;
    const Case cases[] = {
        // One door and one drawer front per opening: (36 - 3 - 1.5) / 2 + 1 = 16.75 wide.
        {"standard", BaseCabinet("S", 36, 2), base, Type::Standard,
         {2, 16.75f, 19.75f, 16.75f, {{{2, 6.25f}, {}, {}}}, 0, 0}},
        // No drawer opening: the doors reach the apron, 29 - 3 + .75; no
        // fronts counted, the front height .75 stays.
        {"no drawer", BaseCabinet("S", 36, 2, 0, {.DOHGT = 0}), base, Type::Standard,
         {2, 16.75f, 26.75f, 16.75f, {{{0, 0.75f}, {}, {}}}, 0, 0}},
        // (50 - (1.5 + 24 + 6)) / 2 + 1 = 10.25 wide.
        {"corner/blind-end", BaseCabinet("CBE", 50.5f, 2, 24), base, Type::CornerBlindEnd,
         {2, 10.25f, 19.75f, 10.25f, {{{2, 6.25f}, {}, {}}}, 0, 0}},
        // A negative number of openings counts as none; the doors are
        // (42 - (-4.5 + 1.5 + 24 + 3)) / -2 + 1 = -8 wide.
        {"negative openings", BaseCabinet("BE", 42.5f, -2, 24), base, Type::BlindEnd,
         {0, -8, 19.75f, -8, {{{0, 6.25f}, {}, {}}}, 0, 0}},
        // An overhead cabinet carries the base standards' drawer opening: no
        // fronts. One door 24 - 3 + 1 = 22 wide, 30 - 3.5 + .75 = 27.25 high.
        {"overhead", OverheadCabinet("SC", 24, 1, 30), Orientation::Overhead, Type::StandardCorner,
         {1, 22, 27.25f, 0, {}, 0, 0}},
        // Outside corner, left side 24 deep, right side 36: NUMOPENS (36) is a
        // depth and plays no part; doors 36 - 3 + 1 = 34 and 24 - 3 + 1 = 22.
        {"outside corner", OutsideCornerCabinet(24, 36, "L"), base, Type::OutsideCorner,
         {0, 0, 19.75f, 0, {{{1, 6.25f}, {1, 6.25f}, {}}}, 34, 22, 1}},
        {"outside corner without drawer", OutsideCornerCabinet(24, 36, "", {.DOHGT = 0}), base,
         Type::OutsideCorner, {0, 0, 26.75f, 0, {}, 34, 22, 1}},
        // Stacked drawers: the bottom drawer is one of the remaining ones. The
        // stack is 29 - 1.5 = 27.5 high. 35.5 long, a top drawer of 5.5 and
        // two drawers below, the last of 10: fronts 35.5 - 3 + 1 = 33.5 wide,
        // the top one 6.25 high, the middle one (27.5 - (10 + 3 + 1.5 + 5.5))
        // - 1 + 1 + .75 = 8.25, the bottom one 10 + .75.
        {"stacked, all three", StackedDrawerCabinet(35.5f, 2, 5.5f, 10), base, Type::StackedDrawer,
         {0, 0, 0, 33.5f, {{{1, 6.25f}, {1, 8.25f}, {1, 10.75f}}}, 0, 0}},
        // No top drawer: its front 0 + .75 stays; the middle one
        // (27.5 - (10 + 1.5 + 1.5)) - 1 + 1 + .75 = 15.25.
        {"stacked, no top drawer", StackedDrawerCabinet(35.5f, 2, 0, 10), base, Type::StackedDrawer,
         {0, 0, 0, 33.5f, {{{0, 0.75f}, {1, 15.25f}, {1, 10.75f}}}, 0, 0}},
        // 18 long, a top drawer of 6.5 over three: fronts 16 wide, 7.25, and
        // (27.5 - (1.5 + 4.5 + 6.5)) / 3 - 1 + 1 + .75 = 5.75 high; the absent
        // bottom drawer's front 0 + 1 + .75.
        {"stacked, no bottom drawer", StackedDrawerCabinet(18, 3, 6.5f, 0), base, Type::StackedDrawer,
         {0, 0, 0, 16, {{{1, 7.25f}, {3, 5.75f}, {0, 1.75f}}}, 0, 0}},
        // Negative drawer heights are no drawers, and no drawer shares the
        // stack: the top front -1 + .75, the others 0 + 1 + .75.
        {"stacked, negative heights", StackedDrawerCabinet(18, 4, -1, -3), base, Type::StackedDrawer,
         {0, 0, 0, 16, {{{0, -0.25f}, {4, 1.75f}, {0, 1.75f}}}, 0, 0}},
        // The bottom drawer is the only one below: no remaining drawers.
        {"stacked, bottom drawer only", StackedDrawerCabinet(18, 1, 0, 10), base, Type::StackedDrawer,
         {0, 0, 0, 16, {{{0, 0.75f}, {0, 1.75f}, {1, 10.75f}}}, 0, 0}},
        // A count below 0 counts as 0: -1 less the bottom drawer.
        {"stacked, fewer than no drawers", StackedDrawerCabinet(18, -1, 0, 10), base, Type::StackedDrawer,
         {0, 0, 0, 16, {{{0, 0.75f}, {0, 1.75f}, {1, 10.75f}}}, 0, 0}},
    };
    for (const Case& c : cases) {
        const JobEntry e = EntryFromCabinet(c.record);
        EXPECT_EQ(e.sizes, c.expected) << c.what;
        EXPECT_EQ(e.type, c.type) << c.what;
        EXPECT_EQ(e.name, c.record.CabinetId.Raw()) << c.what;
        EXPECT_EQ(e.name.size(), 50u);
        EXPECT_EQ(e.orientation, c.orientation) << c.what;
        EXPECT_FALSE(e.IsAdditionalDoor()) << c.what;
    }
}

TEST(EntrySizes, NoDoorsWithoutADoorOverlay) {
    // As vlwin325 and Tallycut list them: a base cabinet has doors unless its
    // overlay is 0, an overhead cabinet when its overlay is above 0. The
    // drawer fronts stay. vlwin325 saves the typed overlay in both overlay
    // members of a base cabinet, in the overhead one of an overhead cabinet,
    // which keeps the base standards' 1/2 in the other; the doors are as much
    // narrower.
    struct Case {
        const char* what;
        orbeny::CabinetFileRecord record;
        S expected;
    };
    const Case cases[] = {
        {"base, overlay 0", BaseCabinet("S", 36, 2, 0, {.DOOROVLY = 0}),
         {0, 15.75f, 19.75f, 15.75f, {{{2, 6.25f}, {}, {}}}, 0, 0}},
        {"base, overlay below 0", BaseCabinet("S", 36, 2, 0, {.DOOROVLY = -0.25f}),
         {2, 15.25f, 19.75f, 15.25f, {{{2, 6.25f}, {}, {}}}, 0, 0}},
        {"outside corner, overlay 0", OutsideCornerCabinet(24, 36, "L", {.DOOROVLY = 0}),
         {0, 0, 19.75f, 0, {{{1, 6.25f}, {1, 6.25f}, {}}}, 33, 21, 0}},
        {"overhead, overlay 0", OverheadCabinet("SC", 24, 1, 30, 0, {.DOOROVLY = 0}), {0, 21, 27.25f, 0, {}, 0, 0}},
        {"overhead, overlay below 0", OverheadCabinet("SC", 24, 1, 30, 0, {.DOOROVLY = -0.25f}),
         {0, 20.5f, 27.25f, 0, {}, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(EntryFromCabinet(c.record).sizes, c.expected) << c.what;
}

TEST(EntrySizes, AdditionalDoors) {
    const JobEntry e = EntryFromAdditionalDoor(AdditionalDoor("K1234", 2, 14.5f, 30, 3, 6, 20));
    EXPECT_EQ(e.name, "K1234   ");
    EXPECT_TRUE(e.IsAdditionalDoor());
    EXPECT_EQ(e.orientation, Orientation::None);
    EXPECT_EQ(e.type, Type::None);
    EXPECT_EQ(e.sizes, (S{2, 14.5f, 30, 20, {{{3, 6}, {}, {}}}, 0, 0}));
    // Negative counts count as none.
    EXPECT_EQ(EntryFromAdditionalDoor(AdditionalDoor("K", -2, 14.5f, 30, -1, 6, 20)).sizes,
              (S{0, 14.5f, 30, 20, {{{0, 6}, {}, {}}}, 0, 0}));
}

TEST_F(ListedFiles, LinesAreReadByTheirExtension) {
    const std::string cabinet = Save("Base One.cbd", BaseCabinet("S", 36, 2));
    const std::string door = Save("K12.cdd", AdditionalDoor("K12", 2, 15, 30, 0, 0, 0));
    const auto c = ReadListedFile(cabinet, 0);
    ASSERT_TRUE(std::holds_alternative<JobEntry>(c));
    EXPECT_EQ(std::get<JobEntry>(c).type, Type::Standard);
    const auto d = ReadListedFile(door, 1);
    ASSERT_TRUE(std::holds_alternative<JobEntry>(d));
    EXPECT_TRUE(std::get<JobEntry>(d).IsAdditionalDoor());

    // Reading takes the record's bytes only: whatever follows does not matter.
    std::ofstream(door, std::ios::binary | std::ios::app) << "trailing bytes";
    EXPECT_TRUE(std::holds_alternative<JobEntry>(ReadListedFile(door, 1)));
}

TEST_F(ListedFiles, FilesThatAreNoSavedCabinetStopTheRun) {
    // A saved cabinet, and the same changed by hand.
    const orbeny::CabinetFileRecord saved = BaseCabinet("S", 36, 2);
    const std::string good = Save("GOOD.CBD", saved);
    orbeny::CabinetFileRecord lowerType = saved;
    lowerType.CabinetType = "s";
    orbeny::CabinetFileRecord noNumber = saved;
    noNumber.OpeningCount = std::nanf("");
    orbeny::CabinetFileRecord huge = saved;
    huge.DoorWidth = 1e38f;
    orbeny::CabinetFileRecord noDrawerNumber = saved;
    noDrawerNumber.DrawerOpeningHeight = std::nanf("");
    AdditionalDoorRecord noIdDoor = AdditionalDoor("", 2, 15, 30, 0, 0, 0);
    noIdDoor.AdditionalDoorId.SetRaw({});
    const AdditionalDoorRecord noIdHugeDoor = AdditionalDoor("K-1", 2, 15, 1e38f, 0, 0, 0);
    std::ofstream(dir_ / "EMPTY.CBD");
    std::ofstream(dir_ / "EMPTY.CDD");
    std::ofstream(dir_ / "NOTES.TXT") << "text";
    fs::create_directory(dir_ / "FOLDER.CBD");
    fs::create_directory(dir_ / "FOLDER.CDD");
    ASSERT_EQ(::mkfifo((dir_ / "PIPE.CBD").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir_ / "PIPE.CDD").c_str(), 0600), 0);
    const std::string notRead = " COULD NOT BE READ.\n";
    const std::string gone = notRead + "THE FILE NO LONGER EXISTS.";
    const std::string folder = notRead + "THERE IS A FOLDER WHERE THE FILE SHOULD BE.";
    // What makes the file none is said on the second line.
    const std::string notACabinet = " IS NOT A SAVED CABINET.\n";
    const std::string notADoor = " IS NOT AN ADDITIONAL DOOR FILE.\n";
    const std::string notListable = "ONE OF ITS SIZES IS NOT A NUMBER, OR TOO LARGE FOR A LIST.";
    const std::string noId = "ITS ID IS NOT ONE TO EIGHT LETTERS AND DIGITS.";
    // The refusal names the line as the list shows it, folder and all, and
    // says why it could not be read.
    const std::pair<std::string, std::string> lines[] = {
        // Deleted since it was listed, or not a regular file.
        {(dir_ / "MISSING.CBD").string(), gone},
        {(dir_ / "MISSING.CDD").string(), gone},
        {(dir_ / "FOLDER.CBD").string(), folder},
        {(dir_ / "FOLDER.CDD").string(), folder},
        {(dir_ / "PIPE.CBD").string(), notRead + "IT IS NOT AN ORDINARY FILE."},
        {(dir_ / "PIPE.CDD").string(), notRead + "IT IS NOT AN ORDINARY FILE."},
        {(dir_ / "EMPTY.CBD").string(), notACabinet + "THE FILE IS EMPTY."},
        {(dir_ / "EMPTY.CDD").string(), notADoor + "THE FILE IS EMPTY."},
        {Save("ODD.CBD", lowerType), notACabinet + "ITS CABINET TYPE IS UNKNOWN."},
        // Sizes no list can show, also where they would only drop the fronts.
        {Save("NAN.CBD", noNumber), notACabinet + notListable},
        {Save("HUGE.CBD", huge), notACabinet + notListable},
        {Save("NODRAWER.CBD", noDrawerNumber), notACabinet + notListable},
        {Save("NOID.CDD", noIdDoor), notADoor + noId},
        {Save("HUGE.CDD", AdditionalDoor("K1", 1, 15, 1e38f, 0, 0, 0)), notADoor + notListable},
        // The ID is looked at before the sizes.
        {Save("NOIDHUGE.CDD", noIdHugeDoor), notADoor + noId},
        // A saved cabinet listed under the other extension is read as that
        // one: its first bytes, zeros, are no ID.
        {(dir_ / "GOOD.CDD").string(), notADoor + noId},
        // An additional door cut short is no additional door.
        {(dir_ / "SHORT.CDD").string(), notADoor + "IT HOLDS 27 OF THE 28 BYTES OF AN ADDITIONAL DOOR."},
        {(dir_ / "CUT.CDD").string(), notADoor + "IT HOLDS 10 OF THE 28 BYTES OF AN ADDITIONAL DOOR."},
        {(dir_ / "NOTES.TXT").string(), notACabinet + "ITS NAME ENDS IN NEITHER .CBD NOR .CDD."},
        // A saved cabinet cut short is no saved cabinet.
        {(dir_ / "SHORT.CBD").string(), notACabinet + "IT HOLDS 335 OF THE 336 BYTES OF A CABINET."},
        {(dir_ / "CUT.CBD").string(), notACabinet + "IT HOLDS 100 OF THE 336 BYTES OF A CABINET."},
    };
    fs::copy_file(good, dir_ / "GOOD.CDD");
    fs::copy_file(good, dir_ / "SHORT.CBD");
    fs::resize_file(dir_ / "SHORT.CBD", 335);
    fs::copy_file(good, dir_ / "CUT.CBD");
    fs::resize_file(dir_ / "CUT.CBD", 100);
    Save("SHORT.CDD", AdditionalDoor("K1", 1, 15, 30, 0, 0, 0));
    fs::resize_file(dir_ / "SHORT.CDD", 27);
    fs::copy_file(dir_ / "SHORT.CDD", dir_ / "CUT.CDD");
    fs::resize_file(dir_ / "CUT.CDD", 10);
    for (const auto& [line, what] : lines) {
        const auto read = ProcessJob({good, line}, WorkedStandards(), {});
        ASSERT_TRUE(std::holds_alternative<Refusal>(read)) << line;
        EXPECT_EQ(std::get<Refusal>(read), (Refusal{"DATA ERROR", "THE FILE " + line + what, 1}));
    }
    // The missing files were not created by reading them.
    EXPECT_FALSE(fs::exists(dir_ / "MISSING.CBD"));
    EXPECT_FALSE(fs::exists(dir_ / "MISSING.CDD"));
}

TEST_F(ListedFiles, AFileTheUserMayNotReadCouldNotBeRead) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    const std::string locked = Save("LOCKED.CDD", AdditionalDoor("K1", 1, 15, 30, 0, 0, 0));
    fs::permissions(locked, fs::perms::none);
    EXPECT_EQ(std::get<Refusal>(ProcessJob({locked}, WorkedStandards(), {})),
              (Refusal{"DATA ERROR",
                       "THE FILE " + locked + " COULD NOT BE READ.\nYOU DO NOT HAVE PERMISSION TO OPEN IT.", 0}));
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(ListedFiles, ProcessReadsEveryLineInOrder) {
    const std::vector<std::string> lines = {
        Save("B1.CBD", BaseCabinet("S", 36, 2)),
        Save("K12.CDD", AdditionalDoor("K12", 1, 18, 30, 0, 0, 0)),
        Save("B1 again.cbd", BaseCabinet("S", 36, 2)),
    };
    const ProcessedJob job = Processed(ProcessJob(lines, WorkedStandards(), {true, false, true}));
    ASSERT_EQ(job.entries.size(), 3u);
    EXPECT_EQ(job.entries[0].type, Type::Standard);
    EXPECT_EQ(job.entries[1].name, "K12     ");
    EXPECT_EQ(job.entries[2].sizes, job.entries[0].sizes);
    EXPECT_EQ(job.doorKind, PartKind::Panel);
    EXPECT_EQ(job.frontKind, PartKind::Slab);
    EXPECT_EQ(job.entries[1].doorParts[0].RailLength, 14.25f);

    EXPECT_EQ(std::get<Refusal>(ProcessJob({}, WorkedStandards(), {})),
              (Refusal{"DATA ERROR", "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS."}));
}

TEST_F(ListedFiles, ProcessReadsTheSavedStandards) {
    const std::vector<std::string> lines = {Save("K12.CDD", AdditionalDoor("K12", 1, 18, 30, 0, 0, 0))};
    // Never saved: all standards 0, so slab doors; the run makes the file, empty.
    const fs::path standards = PanelDoorStandardsPath();
    fs::remove(standards);
    EXPECT_EQ(Processed(ProcessJobWithSavedStandards(lines, {})).doorKind, PartKind::Slab);
    ASSERT_TRUE(fs::is_regular_file(standards));
    EXPECT_EQ(fs::file_size(standards), 0u);
    // An empty list reads no standards and makes nothing.
    fs::remove(standards);
    ProcessJobWithSavedStandards({}, {});
    EXPECT_FALSE(fs::exists(standards));

    ASSERT_TRUE(WritePanelDoorStandards(standards, WorkedStandards()).ok);
    const ProcessedJob job = Processed(ProcessJobWithSavedStandards(lines, {}));
    EXPECT_EQ(job.standards, WorkedStandards());
    EXPECT_EQ(job.doorKind, PartKind::Panel);

    // A file that cannot be read stops the run; an empty list is refused first.
    fs::remove(standards);
    fs::create_directory(standards);
    EXPECT_EQ(std::get<Refusal>(ProcessJobWithSavedStandards(lines, {})),
              (Refusal{"DATA ERROR", "THE DOOR STANDARDS FILE PDSTDS.DAT CANNOT BE READ.\n"
                                     "THERE IS A FOLDER WHERE THE FILE SHOULD BE."}));
    EXPECT_EQ(std::get<Refusal>(ProcessJobWithSavedStandards({}, {})).text,
              "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.");
    fs::remove(standards);
}
