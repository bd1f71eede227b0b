// The checks of the additional-doors dialog and ADD.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "paneldoors/core/additionaldoors.h"
#include "paneldoors/tests/vevoratesting.h"

using namespace vevora;
using namespace vevoratest;
namespace fs = std::filesystem;

namespace {
class AdditionalDoorAdd : public ProgramFolderTest {};
}  // namespace

TEST(AdditionalDoorChecks, AddChecksInOrder) {
    const std::vector<std::string> listed = {"/jobs/smith/B1.CBD", "/jobs/smith/k7.cdd", "/jobs/smith/K9.CBD"};
    struct Case {
        AdditionalDoorRecord door;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {AdditionalDoor("", 2, 15, 30, 0, 0, 0), "MUST HAVE AN ID TO ADD."},
        {AdditionalDoor("", -1, 15, 30, 0, 0, 0), "MUST HAVE AN ID TO ADD."},
        {AdditionalDoor("K1", -1, 15, 30, 0, 0, 0), "THE NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE."},
        {AdditionalDoor("K1", 2, 15, 30, -1, 6, 15), "THE NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE."},
        {AdditionalDoor("K1", 0, 15, 30, 0, 6, 15), "NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO."},
        {AdditionalDoor("K1", 2, 15, 0, 0, 0, 0), "DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {AdditionalDoor("K1", 2, -15, 30, 1, 0, 15), "DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {AdditionalDoor("K1", 2, 15, 30, 1, 6, 0), "FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        // The same ID listed already, from any folder and in any case.
        {AdditionalDoor("K7", 2, 15, 30, 0, 0, 0), "THIS ID IS ALREADY IN THE LIST."},
        // Doors alone need no front sizes; a cabinet file of that name is no conflict.
        {AdditionalDoor("K9", 2, 15, 30, 0, 0, 0), nullptr},
        {AdditionalDoor("K1", 0, 0, 0, 1, 6, 15), nullptr},
    };
    for (const Case& c : cases) {
        const auto refusal = CheckAddAdditionalDoor(c.door, listed);
        if (!c.message) {
            EXPECT_FALSE(refusal) << c.door.AdditionalDoorId.Raw() << ": " << refusal->text;
            continue;
        }
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_EQ(*refusal, (Refusal{"", c.message}));
    }
    EXPECT_EQ(CheckSaveAdditionalDoor(AdditionalDoor("", 2, 15, 30, 0, 0, 0)), (Refusal{"", "MUST HAVE AN ID TO SAVE."}));
    EXPECT_FALSE(CheckSaveAdditionalDoor(AdditionalDoor("K1", 0, 0, 0, 0, 0, 0)));
}

TEST_F(AdditionalDoorAdd, WritesIntoTempAddAndNamesTheLine) {
    const AdditionalDoorRecord door = AdditionalDoor("ab1", 2, 14.5f, 30, 0, 0, 0);
    TemporaryDoors doors;
    const AddedDoor added = doors.add(door);
    ASSERT_TRUE(added.written.ok) << added.written.error;
    const fs::path file = orbeny::ProgramFolder::Root() / "TEMPADD" / "ab1.CDD";
    EXPECT_EQ(added.line, file.string());
    EXPECT_EQ(ReadAdditionalDoor(file).record, door);
    // The line lists the door: adding it again is refused, and it is read as a job entry.
    EXPECT_EQ(CheckAddAdditionalDoor(door, {added.line})->text, "THIS ID IS ALREADY IN THE LIST.");
    EXPECT_EQ(std::get<JobEntry>(ReadListedFile(added.line, 0)).name, "ab1     ");

    // A file of another case is replaced, not doubled.
    const AddedDoor again = doors.add(AdditionalDoor("AB1", 1, 18, 30, 0, 0, 0));
    EXPECT_EQ(again.line, file.string());
    EXPECT_EQ(ReadAdditionalDoor(file).record.AdditionalDoorCount, 1);
}

TEST_F(AdditionalDoorAdd, AFailedWriteListsNothing) {
    const fs::path file = orbeny::ProgramFolder::Root() / "TEMPADD" / "LOCKED.CDD";
    fs::create_directories(file);  // a folder where the file should go
    const AddedDoor added = TemporaryDoors().add(AdditionalDoor("LOCKED", 2, 15, 30, 0, 0, 0));
    EXPECT_FALSE(added.written.ok);
    EXPECT_FALSE(added.written.error.empty());
    EXPECT_EQ(added.line, "");
}

TEST_F(AdditionalDoorAdd, LeavingRemovesOnlyTheDoorFiles) {
    // No folder: nothing is made.
    fs::remove_all(orbeny::ProgramFolder::Root() / "TEMPADD");
    TemporaryDoors doors;
    doors.removeAll();
    EXPECT_FALSE(fs::exists(orbeny::ProgramFolder::Root() / "TEMPADD"));

    const fs::path folder = orbeny::ProgramFolder::TempAdd();
    for (const char* name : {"K1.CDD", "k2.cdd", "NOTES.TXT"}) std::ofstream(folder / name) << "x";
    doors.removeAll();
    EXPECT_FALSE(fs::exists(folder / "K1.CDD"));
    EXPECT_FALSE(fs::exists(folder / "k2.cdd"));
    // Another file keeps the folder.
    EXPECT_TRUE(fs::exists(folder / "NOTES.TXT"));

    fs::remove(folder / "NOTES.TXT");
    std::ofstream(folder / "K3.CDD") << "x";
    doors.removeAll();
    EXPECT_FALSE(fs::exists(folder));
}

// Two vevoras running at once: each holds the doors it added, however their
// IDs are written; the other's ADD of such an ID writes nothing, and its
// leaving deletes only its own doors (and files nobody holds).
TEST_F(AdditionalDoorAdd, AnotherVevorasDoorsAreNeitherReplacedNorDeleted) {
    const fs::path folder = orbeny::ProgramFolder::TempAdd();
    const AdditionalDoorRecord mine = AdditionalDoor("K12", 2, 15, 30, 0, 0, 0);
    TemporaryDoors first;
    ASSERT_TRUE(first.add(mine).written.ok);

    TemporaryDoors second;
    for (const char* id : {"K12", "k12"}) {
        const AddedDoor refused = second.add(AdditionalDoor(id, 1, 18, 24, 0, 0, 0));
        ASSERT_TRUE(refused.refusal) << id;
        EXPECT_EQ(*refused.refusal, (Refusal{"", "THIS ID IS IN USE BY ANOTHER VEVORA."}));
        EXPECT_EQ(refused.line, "");
    }
    EXPECT_EQ(ReadAdditionalDoor(folder / "K12.CDD").record, mine);
    ASSERT_TRUE(second.add(AdditionalDoor("K13", 1, 18, 24, 0, 0, 0)).written.ok);
    std::ofstream(folder / "K14.CDD") << "x";  // left by a vevora that has ended

    second.removeAll();
    EXPECT_FALSE(fs::exists(folder / "K13.CDD"));
    EXPECT_FALSE(fs::exists(folder / "K14.CDD"));
    EXPECT_EQ(ReadAdditionalDoor(folder / "K12.CDD").record, mine);
    // The first one's own door may be added again, and goes when it leaves.
    EXPECT_FALSE(first.add(AdditionalDoor("k12", 3, 15, 30, 0, 0, 0)).refusal);
    first.removeAll();
    EXPECT_FALSE(fs::exists(folder));
}

// A vevora that ends without YES (a crash, the desktop's quit request)
// leaves its doors' files, and holds them no longer: a later ADD of the same
// ID replaces the file, as in a vevora alone.
TEST_F(AdditionalDoorAdd, ADoorOfAVevoraThatEndedIsFree) {
    const fs::path file = orbeny::ProgramFolder::TempAdd() / "K12.CDD";
    std::optional<TemporaryDoors> ended(std::in_place);
    ASSERT_TRUE(ended->add(AdditionalDoor("K12", 2, 15, 30, 0, 0, 0)).written.ok);
    ended.reset();
    EXPECT_TRUE(fs::exists(file));

    TemporaryDoors later;
    const AdditionalDoorRecord door = AdditionalDoor("K12", 1, 18, 24, 0, 0, 0);
    const AddedDoor added = later.add(door);
    EXPECT_FALSE(added.refusal);
    EXPECT_EQ(added.line, file.string());
    EXPECT_EQ(ReadAdditionalDoor(file).record, door);
}

TEST(AdditionalDoorChecks, IdBoxKeepsEightLettersAndDigits) {
    EXPECT_EQ(AdditionalDoorIdText("k-12 a"), "k12a    ");
    EXPECT_EQ(AdditionalDoorIdText("ABCDEFGHIJ"), "ABCDEFGH");
    EXPECT_EQ(AdditionalDoorIdText("-- .."), "        ");
    EXPECT_EQ(AdditionalDoorIdText("K\xe9" "1"), "K1      ");  // windows-1252 letters are not kept
}
