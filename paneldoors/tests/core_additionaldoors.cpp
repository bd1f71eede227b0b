// The checks of the additional-doors dialog and ADD.

#include <gtest/gtest.h>

#include <fstream>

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
    const AddedDoor added = AddAdditionalDoor(door);
    ASSERT_TRUE(added.written.ok) << added.written.error;
    const fs::path file = orbeny::ProgramFolder::Root() / "TEMPADD" / "ab1.CDD";
    EXPECT_EQ(added.line, file.string());
    EXPECT_EQ(ReadAdditionalDoor(file).record, door);
    // The line lists the door: adding it again is refused, and it is read as a job entry.
    EXPECT_EQ(CheckAddAdditionalDoor(door, {added.line})->text, "THIS ID IS ALREADY IN THE LIST.");
    EXPECT_EQ(std::get<JobEntry>(ReadListedFile(added.line, 0)).name, "ab1     ");

    // A file of another case is replaced, not doubled.
    const AddedDoor again = AddAdditionalDoor(AdditionalDoor("AB1", 1, 18, 30, 0, 0, 0));
    EXPECT_EQ(again.line, file.string());
    EXPECT_EQ(ReadAdditionalDoor(file).record.AdditionalDoorCount, 1);
}

TEST_F(AdditionalDoorAdd, AFailedWriteListsNothing) {
    const fs::path file = orbeny::ProgramFolder::Root() / "TEMPADD" / "LOCKED.CDD";
    fs::create_directories(file);  // a folder where the file should go
    const AddedDoor added = AddAdditionalDoor(AdditionalDoor("LOCKED", 2, 15, 30, 0, 0, 0));
    EXPECT_FALSE(added.written.ok);
    EXPECT_FALSE(added.written.error.empty());
    EXPECT_EQ(added.line, "");
}

TEST_F(AdditionalDoorAdd, LeavingRemovesOnlyTheDoorFiles) {
    // No folder: nothing is made.
    fs::remove_all(orbeny::ProgramFolder::Root() / "TEMPADD");
    RemoveTemporaryDoors();
    EXPECT_FALSE(fs::exists(orbeny::ProgramFolder::Root() / "TEMPADD"));

    const fs::path folder = orbeny::ProgramFolder::TempAdd();
    for (const char* name : {"K1.CDD", "k2.cdd", "NOTES.TXT"}) std::ofstream(folder / name) << "x";
    RemoveTemporaryDoors();
    EXPECT_FALSE(fs::exists(folder / "K1.CDD"));
    EXPECT_FALSE(fs::exists(folder / "k2.cdd"));
    // Another file keeps the folder.
    EXPECT_TRUE(fs::exists(folder / "NOTES.TXT"));

    fs::remove(folder / "NOTES.TXT");
    std::ofstream(folder / "K3.CDD") << "x";
    RemoveTemporaryDoors();
    EXPECT_FALSE(fs::exists(folder));
}

TEST(AdditionalDoorChecks, IdBoxKeepsEightLettersAndDigits) {
    EXPECT_EQ(AdditionalDoorIdText("k-12 a"), "k12a    ");
    EXPECT_EQ(AdditionalDoorIdText("ABCDEFGHIJ"), "ABCDEFGH");
    EXPECT_EQ(AdditionalDoorIdText("-- .."), "        ");
    EXPECT_EQ(AdditionalDoorIdText("K\xe9" "1"), "K1      ");  // windows-1252 letters are not kept
}
