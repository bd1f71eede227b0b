// The checks of the additional-doors dialog and ADD, and ADD and leaving in
// a program folder that the users of a shop share.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "common/core/diskerrors.h"
#include "common/testsupport/core/childprocess.h"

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

namespace {

constexpr uid_t kSaver = childprocess::kUserId;
constexpr uid_t kOther = childprocess::kOtherUserId;
constexpr gid_t kShop = childprocess::kGroupId;

std::string Did(bool done, const std::string& what) { return done ? std::string() : what + " failed; "; }

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A program folder the shop's users share (its group may write it, with no
// sticky bit), and the saver's private folder beside it, which holds door
// files the saver saved there. Root makes them; the users' steps run in
// child processes of their own.
class SharedProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only root can run steps as two ordinary users";
        if (const char* root = std::getenv("ORBENY_ROOT")) savedRoot_ = root;
        dir_ = fs::temp_directory_path() / ("vevora-shared-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
        root_ = dir_ / "orbeny";
        mine_ = dir_ / "mine";
        fs::create_directory(root_);
        ASSERT_EQ(::chown(root_.c_str(), 0, kShop), 0);
        ASSERT_EQ(::chmod(root_.c_str(), 0775), 0);
        fs::create_directory(mine_);
        for (const char* door : {"K1.CDD", "K2.CDD"}) std::ofstream(mine_ / door) << "PRIVATE";
        for (const auto& entry : fs::directory_iterator(mine_)) ASSERT_EQ(::chown(entry.path().c_str(), kSaver, kShop), 0);
        ASSERT_EQ(::chown(mine_.c_str(), kSaver, kShop), 0);
        ASSERT_EQ(::chmod(mine_.c_str(), 0700), 0);
        ::setenv("ORBENY_ROOT", root_.c_str(), 1);
    }
    void TearDown() override {
        if (savedRoot_) ::setenv("ORBENY_ROOT", savedRoot_->c_str(), 1);
        else ::unsetenv("ORBENY_ROOT");
        fs::remove_all(dir_);
    }

    fs::path dir_;
    fs::path root_;  // the shared program folder
    fs::path mine_;  // the saver's private folder
    std::optional<std::string> savedRoot_;
};

}  // namespace

// Another user made TEMPADD, or the program folder on the way to it, a link
// of its own to the saver's private folder: leaving vevora deletes nothing
// there and names the link; ADD writes nothing there either.
TEST_F(SharedProgramFolder, NothingIsDeletedOrAddedThroughAnotherUsersLink) {
    const struct {
        const char* name;
        const char* link;  // in the shared folder
        fs::path root;     // the program folder
        const char* refused;
    } cases[] = {
        {"TEMPADD", "orbeny/TEMPADD", root_, "TEMPADD"},
        {"the program folder", "shop", dir_ / "shop", "shop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The shared folder the link is made in: the program folder, or
        // the folder it lies in, which the group may write.
        const fs::path link = dir_ / c.link;
        ASSERT_EQ(::chmod(link.parent_path().c_str(), 0775), 0);
        ASSERT_EQ(::chown(link.parent_path().c_str(), 0, kShop), 0);
        EXPECT_CHILD_PASSED(childprocess::RunAs(kOther, [&] {
            return Did(::symlink(mine_.c_str(), link.c_str()) == 0, "link");
        }));
        ::setenv("ORBENY_ROOT", c.root.c_str(), 1);
        EXPECT_CHILD_PASSED(childprocess::RunAs(kSaver, [&]() -> std::string {
            std::string failures;
            TemporaryDoors doors;
            const AddedDoor added = doors.add(AdditionalDoor("K3", 2, 15, 30, 0, 0, 0));
            if (added.written.ok || added.written.refusedName != c.refused || !added.line.empty())
                failures += "added through the link (" + added.written.error + "); ";
            const LeftDoors left = doors.removeAll();
            if (left.busy || left.removed.errorNumber != orbeny::kFolderLinkOfAnotherUserError ||
                left.removed.refusedName != c.refused)
                failures += "not refused as it should be (" + left.removed.error + "); ";
            const std::string told = orbeny::WriteErrorMessage(left.removed);
            if (told != "THE FOLDER " + std::string(c.refused) + " IS A LINK THAT BELONGS TO ANOTHER USER.")
                failures += "told " + told + "; ";
            return failures;
        }));
        EXPECT_EQ(Names(mine_), (std::vector<std::string>{"K1.CDD", "K2.CDD"}));
        fs::remove(link);
    }
}

// Another user linked the door standards PDSTDS.DAT of the shared program
// folder, and TEMPADD, to private files of the saver's: PROCESS reads
// neither, and says which link it refused.
TEST_F(SharedProgramFolder, NoPrivateFileIsReadThroughAnotherUsersLink) {
    const fs::path vlwin = root_ / "VLWIN";
    fs::create_directory(vlwin);
    ASSERT_EQ(::chown(vlwin.c_str(), 0, kShop), 0);
    ASSERT_EQ(::chmod(vlwin.c_str(), 0775), 0);
    EXPECT_CHILD_PASSED(childprocess::RunAs(kOther, [&] {
        return Did(::symlink((mine_ / "K1.CDD").c_str(), (vlwin / "PDSTDS.DAT").c_str()) == 0, "standards link") +
               Did(::symlink(mine_.c_str(), (root_ / "TEMPADD").c_str()) == 0, "folder link");
    }));
    const std::string door = (root_ / "TEMPADD" / "K2.CDD").string();
    EXPECT_CHILD_PASSED(childprocess::RunAs(kSaver, [&]() -> std::string {
        std::string failures;
        const auto processed = ProcessJobWithSavedStandards({door}, JobOptions{});
        const auto* refused = std::get_if<Refusal>(&processed);
        if (!refused || refused->text != "THE DOOR STANDARDS FILE PDSTDS.DAT CANNOT BE READ.\n"
                                         "THE FILE PDSTDS.DAT IS A LINK THAT BELONGS TO ANOTHER USER.")
            failures += "the standards were not refused as they should be; ";
        const auto listed = ReadListedFile(door, 0);
        refused = std::get_if<Refusal>(&listed);
        if (!refused || refused->text != "THE FILE " + door + " COULD NOT BE READ.\n"
                                         "THE FOLDER TEMPADD IS A LINK THAT BELONGS TO ANOTHER USER.")
            failures += "the door was not refused as it should be; ";
        return failures;
    }));
    EXPECT_EQ(Names(mine_), (std::vector<std::string>{"K1.CDD", "K2.CDD"}));
}

// In a TEMPADD the shop's users share, leaving deletes the door files the
// saver's vevora made: regular files of the saver's, named as ADD names
// them. Another user's door, the saver's link of a door's name (and what it
// leads to), a folder of that name, other files and other names stay, and so
// does the folder.
TEST_F(SharedProgramFolder, LeavingDeletesOnlyTheDoorFilesTheUserMade) {
    const fs::path tempAdd = root_ / "TEMPADD";
    fs::create_directory(tempAdd);
    ASSERT_EQ(::chown(tempAdd.c_str(), 0, kShop), 0);
    ASSERT_EQ(::chmod(tempAdd.c_str(), 0775), 0);
    EXPECT_CHILD_PASSED(childprocess::RunAs(kOther, [&] {
        std::ofstream(tempAdd / "K9.CDD") << "THEIRS";
        return Did(fs::exists(tempAdd / "K9.CDD"), "another user's door");
    }));
    EXPECT_CHILD_PASSED(childprocess::RunAs(kSaver, [&]() -> std::string {
        for (const char* name : {"K4.CDD", "k5.cdd", "NOTES.TXT", "K-6.CDD", "ABCDEFGHI.CDD"})
            std::ofstream(tempAdd / name) << "x";
        std::string failures = Did(::symlink((mine_ / "K2.CDD").c_str(), (tempAdd / "K2.CDD").c_str()) == 0, "link");
        failures += Did(::mkdir((tempAdd / "K7.CDD").c_str(), 0775) == 0, "folder");
        TemporaryDoors doors;
        if (!doors.add(AdditionalDoor("K8", 2, 15, 30, 0, 0, 0)).written.ok) failures += "not added; ";
        const LeftDoors left = doors.removeAll();
        if (left.busy || !left.removed.ok) failures += "not left as it should be (" + left.removed.error + "); ";
        return failures;
    }));
    EXPECT_EQ(Names(tempAdd),
              (std::vector<std::string>{"ABCDEFGHI.CDD", "K-6.CDD", "K2.CDD", "K7.CDD", "K9.CDD", "NOTES.TXT"}));
    EXPECT_TRUE(fs::is_symlink(tempAdd / "K2.CDD"));
    EXPECT_EQ(Names(mine_), (std::vector<std::string>{"K1.CDD", "K2.CDD"}));
}

// Another program of another user holds a lock on the program folder: ADD
// and leaving do not wait for it. They do nothing and say so, and do their
// work once the lock is let go.
TEST_F(SharedProgramFolder, ADDAndLeavingDoNotWaitForAnotherProgramsLock) {
    TemporaryDoors doors;
    ASSERT_TRUE(doors.add(AdditionalDoor("K1", 2, 15, 30, 0, 0, 0)).written.ok);
    const fs::path tempAdd = root_ / "TEMPADD";
    childprocess::FolderLockedByUser lock(kOther, root_);
    if (lock.held().rfind(childprocess::kSkip, 0) == 0) GTEST_SKIP() << lock.held();
    ASSERT_EQ(lock.held(), "");

    const AddedDoor added = doors.add(AdditionalDoor("K2", 2, 15, 30, 0, 0, 0));
    EXPECT_TRUE(added.busy);
    EXPECT_EQ(added.line, "");
    EXPECT_TRUE(doors.removeAll().busy);
    EXPECT_EQ(Names(tempAdd), std::vector<std::string>{"K1.CDD"});

    lock.release();
    EXPECT_FALSE(doors.add(AdditionalDoor("K2", 2, 15, 30, 0, 0, 0)).busy);
    EXPECT_EQ(Names(tempAdd), (std::vector<std::string>{"K1.CDD", "K2.CDD"}));
    EXPECT_FALSE(doors.removeAll().busy);
    EXPECT_FALSE(fs::exists(tempAdd));
}

TEST(AdditionalDoorChecks, IdBoxKeepsEightLettersAndDigits) {
    EXPECT_EQ(AdditionalDoorIdText("k-12 a"), "k12a    ");
    EXPECT_EQ(AdditionalDoorIdText("ABCDEFGHIJ"), "ABCDEFGH");
    EXPECT_EQ(AdditionalDoorIdText("-- .."), "        ");
    EXPECT_EQ(AdditionalDoorIdText("K\xe9" "1"), "K1      ");  // windows-1252 letters are not kept
}
