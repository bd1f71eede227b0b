// Reading the listed files into entries, and the refusals of PROCESS.

#include <gtest/gtest.h>

#include <fstream>

#include "paneldoors/core/job.h"
#include "paneldoors/tests/vevoratesting.h"

using namespace vevora;
using namespace vevoratest;
namespace fs = std::filesystem;

namespace {

// {doorCount, doorWidth, doorHeight, frontWidth, {{count, height} x 3}, left, right}
using S = CabinetSizes;

class ListedFiles : public JobFolderTest {};

}  // namespace

TEST(EntrySizes, SavedCabinetsOfEveryKind) {
    struct Case {
        const char* what;
        orbeny::CabinetFileRecord record;
        const char* type;
        S expected;
    };
    const Case cases[] = {
        // One door and one drawer front per opening.
        {"standard", BaseCabinet("B1", "S", 3, 15, 30, 5, 6.75f), "S", {3, 15, 30, 15, {{{3, 6.75f}, {}, {}}}, 0, 0}},
        // No drawer opening: no fronts counted, the front height stays.
        {"no drawer", BaseCabinet("B1", "S", 3, 15, 30, 0, 6.75f), "S", {3, 15, 30, 15, {{{0, 6.75f}, {}, {}}}, 0, 0}},
        {"corner/blind-end", BaseCabinet("B1", "CBE", 2, 12, 30, 5, 6), "CBE", {2, 12, 30, 12, {{{2, 6}, {}, {}}}, 0, 0}},
        // A negative number of openings counts as none.
        {"negative openings", BaseCabinet("B1", "BE", -2, 12, 30, 5, 6), "BE", {0, 12, 30, 12, {{{0, 6}, {}, {}}}, 0, 0}},
        // An overhead cabinet carries the base standards' drawer opening: no fronts.
        {"overhead", Overhead("W1", "SC", 2, 14, 28), "SC", {2, 14, 28, 0, {}, 0, 0}},
        // Outside corner: NUMOPENS (24 here) is a depth and plays no part.
        {"outside corner", OutsideCorner("OC1", 15, 18, 30, 5, 6), "OC", {0, 0, 30, 0, {{{1, 6}, {1, 6}, {}}}, 15, 18}},
        {"outside corner without drawer", OutsideCorner("OC1", 15, 18, 30, 0, 6), "OC", {0, 0, 30, 0, {}, 15, 18}},
        // Stacked drawers: the bottom drawer is one of the remaining ones.
        {"stacked, all three", StackedDrawer("SD1", 30.5f, 5, 6, 4, 16, 10, 11), "SD",
         {0, 0, 0, 30.5f, {{{1, 6}, {3, 16}, {1, 11}}}, 0, 0}},
        {"stacked, no top drawer", StackedDrawer("SD1", 30.5f, 0, 6, 4, 16, 6, 7), "SD",
         {0, 0, 0, 30.5f, {{{0, 6}, {3, 16}, {1, 7}}}, 0, 0}},
        {"stacked, no bottom drawer", StackedDrawer("SD1", 30.5f, 5, 6, 4, 16, 0, 0), "SD",
         {0, 0, 0, 30.5f, {{{1, 6}, {4, 16}, {0, 0}}}, 0, 0}},
        // Negative drawer heights are no drawers; a count below 0 counts as 0.
        {"stacked, negative heights", StackedDrawer("SD1", 30.5f, -5, 6, 0, 16, -3, 7), "SD",
         {0, 0, 0, 30.5f, {{{0, 6}, {0, 16}, {0, 7}}}, 0, 0}},
        {"stacked, bottom drawer only", StackedDrawer("SD1", 30.5f, 0, 0, 0, 0, 6, 7), "SD",
         {0, 0, 0, 30.5f, {{{0, 0}, {0, 0}, {1, 7}}}, 0, 0}},
    };
    for (const Case& c : cases) {
        const JobEntry e = EntryFromCabinet(c.record);
        EXPECT_EQ(e.sizes, c.expected) << c.what;
        EXPECT_EQ(e.type, c.type) << c.what;
        EXPECT_EQ(e.name, c.record.CabinetId.Raw()) << c.what;
        EXPECT_EQ(e.name.size(), 50u);
        EXPECT_EQ(e.orientation, c.record.CabinetOrientation.Raw()) << c.what;
    }
}

TEST(EntrySizes, AdditionalDoors) {
    const JobEntry e = EntryFromAdditionalDoor(AdditionalDoor("K1234", 2, 14.5f, 30, 3, 6, 20));
    EXPECT_EQ(e.name, "K1234   ");
    EXPECT_EQ(e.type, "IND");
    EXPECT_EQ(e.orientation, "");
    EXPECT_EQ(e.sizes, (S{2, 14.5f, 30, 20, {{{3, 6}, {}, {}}}, 0, 0}));
    // Negative counts count as none.
    EXPECT_EQ(EntryFromAdditionalDoor(AdditionalDoor("K", -2, 14.5f, 30, -1, 6, 20)).sizes,
              (S{0, 14.5f, 30, 20, {{{0, 6}, {}, {}}}, 0, 0}));
}

TEST_F(ListedFiles, LinesAreReadByTheirExtension) {
    const std::string cabinet = Save("Base One.cbd", BaseCabinet("B1", "S", 2, 15, 30, 5, 6));
    const std::string door = Save("K12.cdd", AdditionalDoor("K12", 2, 15, 30, 0, 0, 0));
    const auto c = ReadListedFile(cabinet);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->type, "S");
    const auto d = ReadListedFile(door);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->type, "IND");

    // Reading takes the record's bytes only: whatever follows does not matter.
    std::ofstream(door, std::ios::binary | std::ios::app) << "trailing bytes";
    EXPECT_TRUE(ReadListedFile(door));
}

TEST_F(ListedFiles, FilesThatAreNoSavedCabinetStopTheRun) {
    const std::string good = Save("GOOD.CBD", BaseCabinet("B1", "S", 2, 15, 30, 5, 6));
    orbeny::CabinetFileRecord lowerType = BaseCabinet("B2", "S", 2, 15, 30, 5, 6);
    lowerType.CabinetType = "s";
    AdditionalDoorRecord noId = AdditionalDoor("", 2, 15, 30, 0, 0, 0);
    noId.AdditionalDoorId.Clear();
    std::ofstream(dir_ / "EMPTY.CBD");
    std::ofstream(dir_ / "NOTES.TXT") << "text";
    fs::create_directory(dir_ / "FOLDER.CBD");
    // The refusal names the line as the list shows it, folder and all.
    const std::string lines[] = {
        (dir_ / "MISSING.CBD").string(),
        (dir_ / "EMPTY.CBD").string(),
        Save("ODD.CBD", lowerType),
        Save("NOID.CDD", noId),
        // A saved cabinet listed under the other extension is read as that one.
        (dir_ / "GOOD.CDD").string(),
        (dir_ / "NOTES.TXT").string(),
        (dir_ / "FOLDER.CBD").string(),
        // A saved cabinet cut short is no saved cabinet.
        (dir_ / "SHORT.CBD").string(),
    };
    fs::copy_file(good, dir_ / "GOOD.CDD");
    fs::copy_file(good, dir_ / "SHORT.CBD");
    fs::resize_file(dir_ / "SHORT.CBD", 335);
    for (const std::string& line : lines) {
        const auto read = ProcessJob({good, line}, WorkedStandards(), {});
        ASSERT_TRUE(std::holds_alternative<Refusal>(read)) << line;
        EXPECT_EQ(std::get<Refusal>(read), (Refusal{"DATA ERROR", "THE FILE " + line + " IS NOT A SAVED CABINET.", 1}));
    }
    // The missing file was not created by reading it.
    EXPECT_FALSE(fs::exists(dir_ / "MISSING.CBD"));
}

TEST_F(ListedFiles, ProcessReadsEveryLineInOrder) {
    const std::vector<std::string> lines = {
        Save("B1.CBD", BaseCabinet("B1", "S", 2, 15, 30, 5, 6)),
        Save("K12.CDD", AdditionalDoor("K12", 1, 18, 30, 0, 0, 0)),
        Save("B1 again.cbd", BaseCabinet("B1", "S", 2, 15, 30, 5, 6)),
    };
    const ProcessedJob job = Processed(ProcessJob(lines, WorkedStandards(), {true, false, true}));
    ASSERT_EQ(job.entries.size(), 3u);
    EXPECT_EQ(job.entries[0].type, "S");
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
              (Refusal{"DATA ERROR", "THE DOOR STANDARDS FILE PDSTDS.DAT CANNOT BE READ."}));
    EXPECT_EQ(std::get<Refusal>(ProcessJobWithSavedStandards({}, {})).text,
              "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.");
    fs::remove(standards);
}
