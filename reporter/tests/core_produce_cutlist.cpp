// PRODUCE CUTLIST: its refusals and how it reads the listed files.

#include "reporter/core/producecutlist.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "reporter/tests/jobfolder.h"
#include "reporter/tests/listlines.h"

using namespace tallycut;
namespace fs = std::filesystem;

namespace {

// Gives ProduceCutList lists of file names and compares either the refusal or the whole list of
// lines it returns. The files are made in the fixture's folder: Add writes a cabinet record and
// put writes raw bytes, so each case differs from a good cabinet in a chosen way. Refused takes a
// refusal out of the result, while the tests that expect a list take the lines out themselves.
// This array lets one bad file be tried with four list kinds, since the refusal must not depend on
// which list is asked for.
constexpr ListKind kAllKinds[] = {ListKind::CabinetBoxes, ListKind::FaceFrames, ListKind::DrawerBoxes,
                                  ListKind::DoorsAndFronts};

// get_if gives null when the result holds lines. The failure is recorded and an empty Refusal
// returned, so the caller's comparison fails too, instead of a null pointer being read.
Refusal Refused(const ProduceResult& result)
{
    const Refusal* refusal = std::get_if<Refusal>(&result);
    EXPECT_TRUE(refusal);
    return refusal ? *refusal : Refusal{};
}

class ProduceCutListTest : public JobFolder {};

TEST_F(ProduceCutListTest, NoCabinetOrNoListKind)
{
    const Refusal noCabinet{"DATA ERROR", "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS."};
    const Refusal noKind{"DATA ERROR", "YOU MUST SELECT A CUTLIST TYPE."};
    // An empty selection is refused first, whether or not a kind was chosen; the next check has
    // both faults and still expects the cabinet message.
    EXPECT_EQ(Refused(ProduceCutList({}, ListKind::FaceFrames)), noCabinet);
    EXPECT_EQ(Refused(ProduceCutList({}, std::nullopt)), noCabinet);
    // The kind is asked for before any file is looked at.
    EXPECT_EQ(Refused(ProduceCutList({Listed("NOSUCH.cbd")}, std::nullopt)), noKind);
}

TEST_F(ProduceCutListTest, AnyFileThatIsNoSavedCabinetStopsTheRun)
{
    using savedcabinets::BaseCabinet;
    // A good file stands on both sides of each bad one below, so a refusal can come only from the
    // file between them.
    const std::string good = Add("GOOD.cbd", BaseCabinet("S", 36, 2));
    // The encoded record as raw bytes, so that it can be cut short or saved under another name.
    // Its length is the 336 that the messages below quote.
    const auto bytes = orbeny::EncodeCabinetRecord(BaseCabinet("S", 36, 2));
    const std::string record(bytes.begin(), bytes.end());
    // The temporary stream is closed at the end of its statement, so the content is on disk before
    // the name is handed to the run.
    const auto put = [&](const std::string& name, const std::string& content) {
        std::ofstream(folder_ / name, std::ios::binary) << content;
        return Listed(name);
    };
    // Takes a pointer to a float member, so a case changes one value of a good cabinet and leaves
    // the rest as they were.
    const auto changed = [](float orbeny::CabinetFileRecord::*member, float value) {
        orbeny::CabinetFileRecord r = BaseCabinet("S", 36, 2);
        r.*member = value;
        return r;
    };
    orbeny::CabinetFileRecord sideways = BaseCabinet("S", 36, 2);
    sideways.CabinetOrientation = "X";
    // SD is put on an overhead cabinet: the type is known, but not allowed with this orientation.
    // ZZ below is not known at all, and the two have different messages.
    orbeny::CabinetFileRecord overheadStack = savedcabinets::OverheadCabinet("S", 30, 2, 30);
    overheadStack.CabinetType = "SD";
    orbeny::CabinetFileRecord unknownType = BaseCabinet("S", 36, 2);
    unknownType.CabinetType = "ZZ";
    fs::create_directory(folder_ / "FOLDER.cbd");
    // A plain open for reading waits until a writer comes, and none ever does here, so a run that
    // opened the pipe that way would hang instead of refusing. Without the pipe the case would
    // test a missing file, hence the ASSERT.
    ASSERT_EQ(::mkfifo((folder_ / "PIPE.cbd").c_str(), 0600), 0);
    Add("lower.cbd", BaseCabinet("S", 36, 2));

    // For this cabinet OpeningCount is reported as the number of remaining drawers, so the same 0
    // gives another message than it does for the base cabinet.
    orbeny::CabinetFileRecord noDrawers = savedcabinets::StackedDrawerCabinet(18, 3, 6.5f, 0);
    noDrawers.OpeningCount = 0;
    // Two faults in one record: no openings and a NaN. The message expected is the one about
    // sizes, which pins the order of the two checks.
    orbeny::CabinetFileRecord nothingListable = changed(&orbeny::CabinetFileRecord::OpeningCount, 0);
    nothingListable.KickHeight = std::nanf("");

    const std::string notRead = " COULD NOT BE READ.\n";
    // What makes the file none is said on the second line.
    const std::string notACabinet = " IS NOT A SAVED CABINET.\n";
    const std::string notListable = notACabinet + "ONE OF ITS SIZES IS NOT A NUMBER, OR TOO LARGE FOR A LIST.";
    // Each pair holds the line as listed and what follows it in the message. The entries are
    // evaluated in order, and Add and put make their files as the table is built.
    const std::pair<std::string, std::string> bad[] = {
        // Deleted since it was listed, not a regular file, or opened as
        // listed: on this system "lower.cbd" is another name.
        {Listed("MISSING.cbd"), notRead + "THE FILE NO LONGER EXISTS."},
        {Listed("FOLDER.cbd"), notRead + "THERE IS A FOLDER WHERE THE FILE SHOULD BE."},
        {Listed("PIPE.cbd"), notRead + "IT IS NOT AN ORDINARY FILE."},
        {Listed("LOWER.cbd"), notRead + "THE FILE NO LONGER EXISTS."},
        {put("EMPTY.cbd", ""), notACabinet + "THE FILE IS EMPTY."},
        {put("CUT.cbd", record.substr(0, 100)), notACabinet + "IT HOLDS 100 OF THE 336 BYTES OF A CABINET."},
        {put("SHORT.cbd", record.substr(0, 335)), notACabinet + "IT HOLDS 335 OF THE 336 BYTES OF A CABINET."},
        {Add("SIDEWAYS.cbd", sideways), notACabinet + "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD."},
        {Add("OVERSTACK.cbd", overheadStack),
         notACabinet + "IT IS AN OVERHEAD CABINET OF A TYPE ONLY BASE CABINETS HAVE."},
        {Add("UNKNOWN.cbd", unknownType), notACabinet + "ITS CABINET TYPE IS UNKNOWN."},
        // No opening, which vlwin325 refuses to save.
        {Add("NOOPENINGS.cbd", changed(&orbeny::CabinetFileRecord::OpeningCount, 0)),
         notACabinet + "ITS NUMBER OF OPENINGS IS 0."},
        {Add("NODRAWERS.cbd", noDrawers),
         notACabinet + "ITS NUMBER OF REMAINING DRAWERS IS 0 AND IT HAS NO BOTTOM DRAWER."},
        {put("RECORD.txt", record), notACabinet + "ITS NAME DOES NOT END IN .CBD."},
        // Sizes no list can show: a NaN would give an empty list without a
        // title, 1e38 a size of 39 digits running past the list. The values
        // read are looked at before the number of openings.
        {Add("NAN.cbd", changed(&orbeny::CabinetFileRecord::CabinetLength, std::nanf(""))), notListable},
        {Add("HUGE.cbd", changed(&orbeny::CabinetFileRecord::CabinetDepth, 1e38f)), notListable},
        {Add("NOTHING.cbd", nothingListable), notListable},
    };
    // 16 bad files with four kinds each make 64 runs. The 1 at the end of the expected refusal
    // matches the bad line's place in the list, counted from 0.
    for (const auto& [line, what] : bad) {
        SCOPED_TRACE(line);
        for (ListKind kind : kAllKinds)
            EXPECT_EQ(Refused(ProduceCutList({good, line, good}, kind)),
                      (Refusal{"DATA ERROR", "THE FILE " + line + what, 1}));
    }
    // Reading never creates a file.
    EXPECT_FALSE(fs::exists(folder_ / "MISSING.cbd"));
    EXPECT_FALSE(fs::exists(folder_ / "LOWER.cbd"));
}

TEST_F(ProduceCutListTest, AFileTheUserMayNotReadCouldNotBeRead)
{
    // Permission bits do not stop the superuser, so the locked file would be read and no refusal
    // would come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const std::string good = Add("GOOD.cbd", savedcabinets::BaseCabinet("S", 36, 2));
    const std::string locked = Add("LOCKED.cbd", savedcabinets::BaseCabinet("S", 36, 2));
    fs::permissions(locked, fs::perms::none);
    EXPECT_EQ(Refused(ProduceCutList({good, locked}, ListKind::FaceFrames)),
              (Refusal{"DATA ERROR",
                       "THE FILE " + locked + " COULD NOT BE READ.\nYOU DO NOT HAVE PERMISSION TO OPEN IT.", 1}));
    // EXPECT does not leave the test, so the permissions are given back even when the check above
    // fails.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(ProduceCutListTest, NegativeValuesAreNoRefusal)
{
    orbeny::CabinetFileRecord r = savedcabinets::BaseCabinet("S", 36, 2);
    // The same cabinet lists doors of 16 3/4 in the last test, which is 15 3/4 + 2 x 1/2. With
    // -1/2 on each side it becomes 14 3/4.
    r.DoorOverlaySides = -0.5f;  // doors narrower than their openings: 15.75 - 1
    const ProduceResult result = ProduceCutList({Add("K1.cbd", r)}, ListKind::DoorsAndFronts);
    const auto* lines = std::get_if<std::vector<std::string>>(&result);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->at(2), listlines::Row(" 2", " 14 3/4 ", " 19 3/4 ", "Doors"));
}

TEST_F(ProduceCutListTest, ReadsEveryListedFileInOrder)
{
    using savedcabinets::BaseCabinet;
    // The extension in any case; bytes after the record are not looked at; a
    // file listed twice counts twice.
    const std::string upper = Add("K1.CBD", BaseCabinet("S", 36, 2));
    const std::string longer = Add("K2.Cbd", BaseCabinet("S", 30, 1));
    // Append mode keeps the record at the front; without it the file would be emptied and hold
    // nothing but the filler.
    std::ofstream(folder_ / "K2.Cbd", std::ios::binary | std::ios::app) << std::string(5000, '\xff');

    // K1 has two doors and is listed twice, which makes the 4 in its rows; K2 adds 1. Equal sizes
    // from separate files are counted in one row.
    const ProduceResult result = ProduceCutList({upper, longer, upper}, ListKind::DoorsAndFronts);
    const auto* lines = std::get_if<std::vector<std::string>>(&result);
    ASSERT_TRUE(lines);
    using listlines::Row;
    // Doors 16 3/4 and (30 - 3) + 1 = 28 wide; fronts likewise.
    EXPECT_EQ(*lines, (std::vector<std::string>{
                          listlines::Title("MASTER CUTLIST FOR DOORS AND DRAWER FRONTS"), listlines::Underline(42),
                          Row(" 4", " 16 3/4 ", " 19 3/4 ", "Doors"), Row(" 1", " 28", " 19 3/4 ", "Doors"), "",
                          Row(" 4", " 6 1/4 ", " 16 3/4 ", "Drawer Fronts"),
                          Row(" 1", " 6 1/4 ", " 28", "Drawer Fronts")}));
}

}  // namespace
