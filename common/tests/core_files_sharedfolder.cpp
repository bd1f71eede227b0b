// A jobs folder that two ordinary users of a shop share (its group may write
// it), and the saver's private folder beside it: what the other user puts on
// the way of a save or a read never turns it into the private folder, and
// never passes on its permissions or its bytes.
//
// Root makes the folders. The other user plants its links and files as
// itself, in a child process; the saves run as the saver, in a child process
// of their own. Root, which sees everything, compares the whole tree before
// and after a refused save.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/diskerrors.h"
#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/core/savedcabinet.h"
#include "common/testsupport/core/childprocess.h"
#include "common/testsupport/installed.h"
#include "filestest.h"

using namespace orbeny;
using filestest::FilesTest;
using filestest::kWriters;
using childprocess::RunAs;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kSaver = childprocess::kUserId;
constexpr uid_t kOther = childprocess::kOtherUserId;
constexpr gid_t kShop = childprocess::kGroupId;

// The saver's private cabinet: a whole record and more after it, which a
// save that keeps an old file's tail would carry over.
const std::string kPrivate = std::string(336, 'P') + "PRIVATE TAIL";

struct Entry {
    std::string kind;  // "file", "folder", "link" or "other"
    mode_t mode;
    uid_t owner;
    std::string content;  // a file's bytes, a link's text
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<std::string, Entry>;

// Everything under folder, links not followed, as root sees it.
Tree Snapshot(const fs::path& folder)
{
    Tree tree;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        struct stat st {};
        ::lstat(it->path().c_str(), &st);
        Entry entry{"other", st.st_mode & 07777, st.st_uid, {}};
        if (S_ISREG(st.st_mode)) {
            entry.kind = "file";
            std::ifstream in(it->path(), std::ios::binary);
            entry.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else if (S_ISDIR(st.st_mode)) {
            entry.kind = "folder";
        } else if (S_ISLNK(st.st_mode)) {
            entry.kind = "link";
            entry.content = fs::read_symlink(it->path()).string();
        }
        tree[it->path().lexically_relative(folder).string()] = entry;
    }
    return tree;
}

// What changed between two snapshots, for a failure message.
std::string Changes(const Tree& before, const Tree& after)
{
    std::string changes;
    for (const auto& [name, entry] : before)
        if (!after.contains(name)) changes += name + " gone; ";
        else if (after.at(name) != entry) changes += name + " changed; ";
    for (const auto& [name, entry] : after)
        if (!before.contains(name)) changes += name + " made; ";
    return changes;
}

// Every way a file is read: its start, as a standards record (made empty
// when missing), as a saved cabinet, opened; each gives what it read.
using Reader = std::function<FileResult(const fs::path&, std::string& read)>;
const std::pair<std::string, Reader> kReaders[] = {
    {"start", [](const fs::path& p, std::string& read) { return ReadFileStart(p, 1000, read); }},
    {"standards record",
     [](const fs::path& p, std::string& read) -> FileResult {
         const CabinetRecordResult r = ReadCabinetRecord(p, CreateIfMissing::Yes);
         if (r.ok) read = r.record.JobName.Raw();
         return r;
     }},
    {"saved cabinet",
     [](const fs::path& p, std::string& read) -> FileResult {
         const auto r = ReadSavedCabinet(p);
         if (const auto* none = std::get_if<NoSavedCabinet>(&r)) {
             read = none->reason;  // read, and found no cabinet
             return none->unread;
         }
         read = std::get<CabinetFileRecord>(r).JobName.Raw();
         return {};
     }},
    {"opened",
     [](const fs::path& p, std::string& read) {
         FileDescriptor file;
         const FileResult r = OpenFileToRead(p, file);
         char buf[16];
         if (file.get() >= 0) read.assign(buf, std::size_t(std::max<ssize_t>(0, ::read(file.get(), buf, sizeof buf))));
         return r;
     }},
};

// Fails with errno's text.
std::string Did(bool done, const std::string& what)
{
    return done ? std::string() : what + ": " + std::strerror(errno) + "; ";
}

// What the other user does at the moment a save reaches one of its steps:
// the saver's child process calls now() there and waits while the move is
// made in a thread of this process (as root, which gives what it makes to
// the other user).
class MoveDuringSave {
public:
    explicit MoveDuringSave(std::function<std::string()> move)
    {
        if (::pipe(asked_) != 0 || ::pipe(moved_) != 0)
            report_ = "no pipe";
        mover_ = std::thread([this, move = std::move(move)] {
            char c;
            if (::read(asked_[0], &c, 1) != 1) {
                report_ += "the save never came to the move; ";
                return;
            }
            report_ += move();
            (void)!::write(moved_[1], "m", 1);
        });
    }
    ~MoveDuringSave()
    {
        report();
        for (const int fd : {asked_[0], moved_[0], moved_[1]})
            ::close(fd);
    }
    MoveDuringSave(const MoveDuringSave&) = delete;
    MoveDuringSave& operator=(const MoveDuringSave&) = delete;

    // In the saver's process: lets the move be made, and waits for it.
    void now() const
    {
        char c;
        (void)!::write(asked_[1], "a", 1);
        (void)!::read(moved_[0], &c, 1);
    }
    // Once the save is over: what went wrong with the move, if anything.
    std::string report()
    {
        if (mover_.joinable()) {
            ::close(asked_[1]);
            mover_.join();
        }
        return report_;
    }

private:
    int asked_[2] = {-1, -1};
    int moved_[2] = {-1, -1};
    std::string report_;
    std::thread mover_;
};

class SharedJobsFolder : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        mine_ = dir_ / "mine";
        jobs_ = dir_ / "jobs";
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can run steps as two ordinary users";
        ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
        fs::create_directory(mine_);
        ASSERT_EQ(::chown(mine_.c_str(), kSaver, kShop), 0);
        ASSERT_EQ(::chmod(mine_.c_str(), 0700), 0);
        Put(mine_ / "B1.cbd", kPrivate);
        ASSERT_EQ(::chown((mine_ / "B1.cbd").c_str(), kSaver, kShop), 0);
        ASSERT_EQ(::chmod((mine_ / "B1.cbd").c_str(), 0600), 0);
        // The shop's jobs folder: its group may write it, and what is made
        // in it is the group's.
        fs::create_directory(jobs_);
        ASSERT_EQ(::chown(jobs_.c_str(), 0, kShop), 0);
        ASSERT_EQ(::chmod(jobs_.c_str(), 02775), 0);
    }

    // Every writer, run as the saver, is refused file: the error, the part
    // refused named and told; nothing anywhere changes.
    void ExpectRefused(const fs::path& file, int error, const std::string& refusedName, const std::string& told)
    {
        for (const auto& writer : kWriters) {
            const filestest::Writer& write = writer.second;
            SCOPED_TRACE(writer.first);
            const Tree before = Snapshot(dir_);
            EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
                const FileResult r = write(file);
                std::string failures;
                if (r.ok || r.errorNumber != error || r.refusedName != refusedName)
                    failures += "not refused as it should be (" + r.error + "); ";
                if (WriteErrorMessage(r) != told)
                    failures += "told " + WriteErrorMessage(r) + "; ";
                return failures;
            }));
            EXPECT_EQ(Changes(before, Snapshot(dir_)), "");
        }
    }

    // The same of every reader: nothing is read, and nothing changes.
    void ExpectReadRefused(const fs::path& file, int error, const std::string& refusedName, const std::string& told)
    {
        for (const auto& [name, read] : kReaders) {
            SCOPED_TRACE(name);
            const Tree before = Snapshot(dir_);
            EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
                std::string bytes;
                const FileResult r = read(file, bytes);
                std::string failures;
                if (r.ok || r.errorNumber != error || r.refusedName != refusedName)
                    failures += "not refused as it should be (" + r.error + "); ";
                if (ReadErrorMessage(r) != told)
                    failures += "told " + ReadErrorMessage(r) + "; ";
                if (!bytes.empty())
                    failures += "read " + bytes + "; ";
                return failures;
            }));
            EXPECT_EQ(Changes(before, Snapshot(dir_)), "");
        }
    }

    fs::path mine_;  // the saver's private folder
    fs::path jobs_;  // the shared jobs folder
};

}  // namespace

// What the other user plants is refused, whichever writer saves or reader
// reads: the part refused is named, and nothing anywhere changes.
TEST_F(SharedJobsFolder, WhatAnotherUserPutOnTheWayIsRefusedAndNothingChanges)
{
    struct Case {
        const char* name;
        std::function<std::string(const fs::path& jobs, const fs::path& mine)> plant;  // as the other user
        const char* saved;                                                            // in jobs
        int error;
        const char* refusedName;
        const char* told;
        mode_t jobs = 02775;  // the jobs folder's permissions
    };
    const Case cases[] = {
        {"a folder link to the saver's private folder",
         [](const fs::path& jobs, const fs::path& mine) { return Did(::symlink(mine.c_str(), (jobs / "SMITH").c_str()) == 0, "link"); },
         "SMITH/B1.cbd", kFolderLinkOfAnotherUserError, "SMITH",
         "THE FOLDER SMITH IS A LINK THAT BELONGS TO ANOTHER USER."},
        {"a relative folder link to it",
         [](const fs::path& jobs, const fs::path&) { return Did(::symlink("../mine", (jobs / "SMITH").c_str()) == 0, "link"); },
         "SMITH/B1.cbd", kFolderLinkOfAnotherUserError, "SMITH",
         "THE FOLDER SMITH IS A LINK THAT BELONGS TO ANOTHER USER."},
        {"a link in a job folder of its own that the group may write",
         [](const fs::path& jobs, const fs::path& mine) {
             const std::string made = Did(::mkdir((jobs / "SMITH").c_str(), 02775) == 0, "new job");
             return made + Did(::symlink((mine / "B1.cbd").c_str(), (jobs / "SMITH" / "B1.cbd").c_str()) == 0, "link");
         },
         "SMITH/B1.cbd", kLinkOfAnotherUserError, "B1.cbd", "THE FILE B1.cbd IS A LINK THAT BELONGS TO ANOTHER USER."},
        {"a link in a job folder of its own that only it may write",
         [](const fs::path& jobs, const fs::path& mine) {
             const std::string made = Did(::mkdir((jobs / "SMITH").c_str(), 0755) == 0, "new job");
             return made + Did(::symlink((mine / "B1.cbd").c_str(), (jobs / "SMITH" / "B1.cbd").c_str()) == 0, "link");
         },
         "SMITH/B1.cbd", kLinkOfAnotherUserError, "B1.cbd", "THE FILE B1.cbd IS A LINK THAT BELONGS TO ANOTHER USER."},
        {"a link to a file of the saver's not made yet",
         [](const fs::path& jobs, const fs::path& mine) { return Did(::symlink((mine / "K\xe9.cbd").c_str(), (jobs / "K\xe9.cbd").c_str()) == 0, "link"); },
         "K\xe9.cbd", kLinkOfAnotherUserError, "K\xe9.cbd",
         "THE FILE K\u00e9.cbd IS A LINK THAT BELONGS TO ANOTHER USER."},
        {"a folder link that the saver's own link leads to",
         [](const fs::path& jobs, const fs::path& mine) { return Did(::symlink(mine.c_str(), (jobs / "SMITH").c_str()) == 0, "link"); },
         "MINE.cbd", kFolderLinkOfAnotherUserError, "SMITH",
         "THE FOLDER SMITH IS A LINK THAT BELONGS TO ANOTHER USER.", 03775},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(jobs_);
        fs::create_directory(jobs_);
        ASSERT_EQ(::chown(jobs_.c_str(), 0, kShop), 0);
        ASSERT_EQ(::chmod(jobs_.c_str(), c.jobs), 0);
        EXPECT_CHILD_PASSED(RunAs(kOther, [&] { return c.plant(jobs_, mine_); }));
        // The saver's own link, made before the other user's folder link was
        // there to judge, in a folder where no one else may move it.
        if (std::string(c.saved) == "MINE.cbd")
            EXPECT_CHILD_PASSED(
                RunAs(kSaver, [&] { return Did(::symlink("SMITH/B1.cbd", (jobs_ / "MINE.cbd").c_str()) == 0, "link"); }));
        ExpectRefused(jobs_ / c.saved, c.error, c.refusedName, c.told);
        ExpectReadRefused(jobs_ / c.saved, c.error, c.refusedName, c.told);
    }
}

// In a folder others may write that has no sticky bit, the other user may
// move any link in it to a job's or a file's name: the saver's own, or
// root's. A link's owner says who made it, not who put it there: no link
// there is followed, and the part is named.
TEST_F(SharedJobsFolder, NoLinkIsFollowedWhereOthersMayMoveIt)
{
    const struct {
        const char* name;
        uid_t maker;
        std::string to;     // where the link leads
        const char* moved;  // the name the other user gives it
        const char* saved;  // in jobs
        int error;
        const char* refusedName;
        const char* told;
    } cases[] = {
        {"the saver's own folder link moved to a job's name", kSaver, mine_.string(), "SMITH", "SMITH/B1.cbd",
         kFolderLinkInSharedFolderError, "SMITH", "THE FOLDER SMITH IS A LINK IN A SHARED FOLDER."},
        {"root's link moved to a cabinet's name", 0, (mine_ / "B1.cbd").string(), "B1.cbd", "B1.cbd",
         kLinkInSharedFolderError, "B1.cbd", "THE FILE B1.cbd IS A LINK IN A SHARED FOLDER."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path made = jobs_ / "LINK";
        EXPECT_CHILD_PASSED(RunAs(c.maker == 0 ? kSaver : c.maker, [&] {
            return Did(::symlink(c.to.c_str(), made.c_str()) == 0, "link");
        }));
        if (c.maker == 0) {
            ASSERT_EQ(::lchown(made.c_str(), 0, 0), 0);
        }
        EXPECT_CHILD_PASSED(
            RunAs(kOther, [&] { return Did(::rename(made.c_str(), (jobs_ / c.moved).c_str()) == 0, "move"); }));
        ExpectRefused(jobs_ / c.saved, c.error, c.refusedName, c.told);
        ExpectReadRefused(jobs_ / c.saved, c.error, c.refusedName, c.told);
        fs::remove(jobs_ / c.moved);
    }
}

// A file with other names (hard links) in a shared folder is not taken over:
// the name may be another user's way to a file of the saver's. Root makes the
// link to the saver's private file, as another user may where the kernel
// does not protect hard links (here it may, and would stop that user). In a
// folder of the saver's own, such a file is the saver's to keep, and is saved
// through.
TEST_F(SharedJobsFolder, AFileWithOtherNamesInASharedFolderIsNotTakenOver)
{
    ASSERT_EQ(::link((mine_ / "B1.cbd").c_str(), (jobs_ / "B1.cbd").c_str()), 0);
    ExpectRefused(jobs_ / "B1.cbd", kFileWithOtherNamesError, "B1.cbd",
                  "THE FILE B1.cbd HAS OTHER NAMES IN A SHARED FOLDER.");

    EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
        std::string failures = Did(::link((mine_ / "B1.cbd").c_str(), (mine_ / "COPY.cbd").c_str()) == 0, "link");
        if (const FileResult r = WriteFileKeepingTail(mine_ / "COPY.cbd", "NEW"); !r.ok)
            failures += "not saved in the saver's own folder: " + r.error;
        return failures;
    }));
    EXPECT_EQ(Get(mine_ / "COPY.cbd"), "NEW" + kPrivate.substr(3));
    EXPECT_EQ(Get(mine_ / "B1.cbd"), kPrivate);
}

// A file another user put at the name, which the saver may write, is
// replaced by one made as a new file is made: the saver's, with the
// permissions the saver's umask leaves. The saver's own file keeps its
// permissions, loose or not.
TEST_F(SharedJobsFolder, AFileAnotherUserPlantedDoesNotPassOnItsPermissions)
{
    const struct {
        const char* name;
        uid_t planter;
        mode_t planted;
        mode_t umask;
        mode_t saved;
    } cases[] = {
        {"another user's file anyone may write", kOther, 0666, 022, 0644},
        {"another user's file the group may write", kOther, 0664, 027, 0640},
        {"the saver's own file anyone may write", kSaver, 0666, 022, 0666},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& writer : kWriters) {
            const std::string& name = writer.first;
            const filestest::Writer& write = writer.second;
            const fs::path file = jobs_ / "B1.cbd";
            fs::remove(file);
            EXPECT_CHILD_PASSED(RunAs(c.planter, [&] {
                const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                return Did(fd >= 0 && ::write(fd, "OLD", 3) == 3 && ::fchmod(fd, c.planted) == 0 && ::close(fd) == 0,
                           "plant");
            }));
            EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
                ::umask(c.umask);
                const FileResult r = write(file);
                return r.ok ? std::string() : name + ": not saved: " + r.error;
            }));
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.saved) << name;
            EXPECT_EQ(st.st_uid, kSaver) << name;
            EXPECT_NE(Get(file), "OLD") << name;
        }
    }
}

// Root saving over another user's file that anyone may write does not keep
// its owner and permissions, which would let that user, and anyone, read
// what root wrote: the new file is root's, with a new file's permissions.
// Any other file keeps them, as root keeps them for the users it works for.
TEST_F(SharedJobsFolder, RootKeepsNoOwnerOfAFileAnyoneMayWrite)
{
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
        uid_t savedOwner;
        mode_t saved;
    } cases[] = {
        {"another user's file anyone may write", kOther, 0666, 0, 0644},
        {"another user's file its group may write", kOther, 0664, kOther, 0664},
        {"another user's private file", kSaver, 0600, kSaver, 0600},
        {"root's own file anyone may write", 0, 0666, 0, 0666},
    };
    const mode_t previousMask = ::umask(022);
    for (const auto& c : cases) {
        for (const auto& [name, write] : kWriters) {
            SCOPED_TRACE(std::string(c.name) + ", " + name);
            const fs::path file = jobs_ / "B1.cbd";
            Put(file, "OLD");
            ASSERT_EQ(::chown(file.c_str(), c.owner, kShop), 0);
            ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
            ASSERT_TRUE(write(file).ok);
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, c.savedOwner);
            EXPECT_EQ(st.st_mode & 07777, c.saved);
            EXPECT_NE(Get(file), "OLD");
        }
    }
    ::umask(previousMask);
}

// The shop's program folder lies in a folder its users share, and the other
// user put a link of its own at its name, to the saver's private folder:
// the program's folders made at start (VLWIN), for ADD (TEMPADD) and for a
// PDF (PRINTS) are made nowhere, and the start says why.
TEST_F(SharedJobsFolder, NoProgramFolderIsMadeThroughAnotherUsersLink)
{
    const fs::path root = jobs_ / "orbeny";
    EXPECT_CHILD_PASSED(RunAs(kOther, [&] { return Did(::symlink(mine_.c_str(), root.c_str()) == 0, "link"); }));
    ::setenv("ORBENY_ROOT", root.c_str(), 1);
    const Tree before = Snapshot(dir_);
    EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
        const std::string told = ProgramFolder::MakeAtStart();
        ProgramFolder::TempAdd();
        ProgramFolder::Prints();
        return told == "THE PROGRAM FOLDER " + root.string() +
                           " COULD NOT BE MADE.\nTHE FOLDER orbeny IS A LINK THAT BELONGS TO ANOTHER USER."
                   ? std::string()
                   : "told " + told;
    }));
    EXPECT_EQ(Changes(before, Snapshot(dir_)), "");
}

// The jobs folder's SMITH is swapped for a link to the saver's private folder
// while the save runs, after it walked the path and before it writes: the
// save goes on in the folder it walked, and the private folder is left. The
// swap runs when the save asks whether it may write the file.
TEST_F(SharedJobsFolder, AFolderSwappedForALinkDuringTheSaveDoesNotTurnIt)
{
    const fs::path smith = jobs_ / "SMITH";
    const fs::path moved = jobs_ / "SMITH.OLD";
    for (const auto& writer : kWriters) {
        const std::string& name = writer.first;
        const filestest::Writer& write = writer.second;
        SCOPED_TRACE(name);
        fs::remove_all(smith);
        fs::remove_all(moved);
        EXPECT_CHILD_PASSED(RunAs(kOther, [&] { return Did(::mkdir(smith.c_str(), 02775) == 0, "new job"); }));
        EXPECT_CHILD_PASSED(RunAs(kSaver, [&] {
            const FileResult r = WriteFileWhole(smith / "B1.cbd", "OLD");
            return r.ok ? std::string() : "the first save failed: " + r.error;
        }));

        // As the other user would: the folder renamed, a link of its own in
        // its place.
        MoveDuringSave swap([&] {
            std::string failures = Did(::rename(smith.c_str(), moved.c_str()) == 0, "rename");
            failures += Did(::symlink(mine_.c_str(), smith.c_str()) == 0, "link");
            return failures + Did(::lchown(smith.c_str(), kOther, kShop) == 0, "link owner");
        });
        EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
            const testsupport::WriteAccessReplaced swapping([&](const fs::path&) {
                swap.now();
                return 0;
            });
            const FileResult r = write(smith / "B1.cbd");
            return r.ok ? std::string() : "not saved: " + r.error;
        }));
        EXPECT_EQ(swap.report(), "");
        ASSERT_TRUE(fs::is_symlink(smith));
        EXPECT_EQ(Get(mine_ / "B1.cbd"), kPrivate);
        EXPECT_EQ(Names(mine_), std::vector<std::string>{"B1.cbd"});
        EXPECT_NE(Get(moved / "B1.cbd"), "OLD");
        EXPECT_EQ(Names(moved), std::vector<std::string>{"B1.cbd"});
    }
}

// The other user takes the saved file away at once after the rename and
// puts a file of its own at the name: the save is told as not done, naming
// the file, and neither file is touched after.
TEST_F(SharedJobsFolder, AFilePutInPlaceOfTheSavedOneIsToldAsNotSaved)
{
    const fs::path file = jobs_ / "B1.cbd";
    const fs::path taken = jobs_ / "TAKEN.cbd";
    for (const auto& [name, write] : kWriters) {
        SCOPED_TRACE(name);
        fs::remove(file);
        fs::remove(taken);
        MoveDuringSave swap([&] {
            const std::string moved = Did(::rename(file.c_str(), taken.c_str()) == 0, "rename");
            Put(file, "THEIRS");
            return moved + Did(::chown(file.c_str(), kOther, kShop) == 0, "owner");
        });
        EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
            const testsupport::RenameReplaced renaming([&](int folder, const char* from, const char* to) {
                const int renamed = ::renameat(folder, from, folder, to);
                swap.now();
                return renamed;
            });
            const FileResult r = write(file);
            std::string failures;
            if (r.ok || r.errorNumber != kFileReplacedMeanwhileError || r.refusedName != "B1.cbd")
                failures += "not told as it should be (" + r.error + "); ";
            if (WriteErrorMessage(r) != "THE FILE B1.cbd WAS REPLACED BY ANOTHER AS IT WAS SAVED.")
                failures += "told " + WriteErrorMessage(r) + "; ";
            return failures;
        }));
        EXPECT_EQ(swap.report(), "");
        EXPECT_EQ(Get(file), "THEIRS");
        EXPECT_NE(Get(taken), "<missing>");
    }
}

// The other user puts a folder at the name while a save that keeps the old
// file's tail (or replaces it whole) looks whether it may write it: the save
// says there is a folder where the file should be, and the folder stays.
TEST_F(SharedJobsFolder, AFolderPutInPlaceOfTheFileDuringTheSaveIsToldAsAFolder)
{
    const fs::path file = jobs_ / "B1.cbd";
    const fs::path taken = jobs_ / "TAKEN.cbd";
    for (const auto& [name, write] : kWriters) {
        SCOPED_TRACE(name);
        fs::remove_all(file);
        fs::remove(taken);
        EXPECT_CHILD_PASSED(RunAs(kSaver, [&] { return Did(WriteFileWhole(file, "OLD").ok, "the first save"); }));
        MoveDuringSave swap([&] {
            std::string failures = Did(::rename(file.c_str(), taken.c_str()) == 0, "rename");
            failures += Did(::mkdir(file.c_str(), 02775) == 0, "folder");
            return failures + Did(::chown(file.c_str(), kOther, kShop) == 0, "owner");
        });
        EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
            const testsupport::WriteAccessReplaced swapping([&](const fs::path&) {
                swap.now();
                return 0;
            });
            const FileResult r = write(file);
            return r.ok || r.errorNumber != EISDIR ? "not refused as a folder (" + r.error + ")"
                   : WriteErrorMessage(r) != "THERE IS A FOLDER WHERE THE FILE SHOULD BE."
                       ? "told " + WriteErrorMessage(r)
                       : std::string();
        }));
        EXPECT_EQ(swap.report(), "");
        EXPECT_TRUE(fs::is_directory(file));
        EXPECT_EQ(Get(taken), "OLD");
    }
}

// The links the shop's own users rely on keep working in a shared folder
// whose sticky bit keeps others from moving them: the saver's own, absolute
// and relative, at the name and in the place of a folder, and root's, for
// every writer and every reader.
TEST_F(SharedJobsFolder, TheSaversOwnAndRootsLinksAreFollowed)
{
    ASSERT_EQ(::chmod(jobs_.c_str(), 03775), 0);
    const struct {
        const char* name;
        uid_t owner;
        const char* link;  // in jobs
        std::string to;
        const char* saved;  // in jobs
    } cases[] = {
        {"the saver's absolute link at the name", kSaver, "B1.cbd", (mine_ / "B1.cbd").string(), "B1.cbd"},
        {"the saver's relative link at the name", kSaver, "B1.cbd", "../mine/B1.cbd", "B1.cbd"},
        {"the saver's relative folder link", kSaver, "MINE", "../mine", "MINE/B1.cbd"},
        {"root's absolute folder link", 0, "CURRENT", mine_.string(), "CURRENT/B1.cbd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path link = jobs_ / c.link;
        fs::create_symlink(c.to, link);
        ASSERT_EQ(::lchown(link.c_str(), c.owner, kShop), 0);
        EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
            std::string failures;
            for (const auto& [name, read] : kReaders) {
                Put(mine_ / "B1.cbd", kPrivate);
                std::string bytes;
                const FileResult r = read(jobs_ / c.saved, bytes);
                if (!r.ok || bytes.empty())
                    failures += name + ": not read through the link (" + r.error + "); ";
            }
            for (const auto& [name, write] : kWriters) {
                Put(mine_ / "B1.cbd", kPrivate);
                const FileResult r = write(jobs_ / c.saved);
                if (!r.ok || Get(mine_ / "B1.cbd") == kPrivate)
                    failures += name + ": not saved through the link (" + r.error + "); ";
            }
            return failures;
        }));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Names(mine_), std::vector<std::string>{"B1.cbd"});
        fs::remove(link);
    }
}

// No empty file, no job folder and no program folder is made through
// another user's folder link; through the saver's own, they are.
TEST_F(SharedJobsFolder, NothingIsMadeThroughAnotherUsersFolderLink)
{
    ASSERT_EQ(::chmod(jobs_.c_str(), 03775), 0);  // no one else may move the saver's link
    EXPECT_CHILD_PASSED(RunAs(kOther, [&] { return Did(::symlink(mine_.c_str(), (jobs_ / "SMITH").c_str()) == 0, "link"); }));
    EXPECT_CHILD_PASSED(RunAs(kSaver, [&] { return Did(::symlink(mine_.c_str(), (jobs_ / "MINE").c_str()) == 0, "link"); }));
    const Tree before = Snapshot(dir_);
    EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
        std::string failures;
        const FileResult file = CreateEmptyFile(jobs_ / "SMITH" / "PDSTDS.DAT");
        const FileResult folder = CreateFolderIn(jobs_ / "SMITH" / "JOB9");
        const FileResult folders = EnsureFolderExists(jobs_ / "SMITH" / "ORBENY" / "VLWIN");
        for (const FileResult& r : {file, folder, folders})
            if (r.ok || r.errorNumber != kFolderLinkOfAnotherUserError || r.refusedName != "SMITH")
                failures += "made through another user's link (" + r.error + "); ";
        return failures;
    }));
    EXPECT_EQ(Changes(before, Snapshot(dir_)), "");
    EXPECT_CHILD_PASSED(RunAs(kSaver, [&]() -> std::string {
        const FileResult file = CreateEmptyFile(jobs_ / "MINE" / "PDSTDS.DAT");
        const FileResult folder = CreateFolderIn(jobs_ / "MINE" / "JOB9");
        const FileResult folders = EnsureFolderExists(jobs_ / "MINE" / "ORBENY" / "VLWIN");
        return file.ok && folder.ok && folders.ok ? std::string() : "not made through the saver's own link";
    }));
    EXPECT_EQ(Names(mine_), (std::vector<std::string>{"B1.cbd", "JOB9", "ORBENY", "PDSTDS.DAT"}));
    EXPECT_EQ(Names(mine_ / "ORBENY"), std::vector<std::string>{"VLWIN"});
}

// As the kernel does: 40 links one after another are followed, the 41st
// is one too many, and a link to itself never ends.
TEST_F(FilesTest, AtMost40LinksAreFollowed)
{
    const auto chain = [&](int links, const std::string& first) {
        for (int i = 1; i < links; ++i)
            fs::create_symlink(first + std::to_string(i + 1), dir_ / (first + std::to_string(i)));
        fs::create_symlink("REAL.cbd", dir_ / (first + std::to_string(links)));
    };
    chain(40, "FORTY");
    chain(41, "FORTYONE");
    fs::create_symlink("SELF", dir_ / "SELF");
    for (const auto& [name, write] : kWriters) {
        Put(dir_ / "REAL.cbd", "OLD");
        EXPECT_TRUE(write(dir_ / "FORTY1").ok) << name;
        EXPECT_NE(Get(dir_ / "REAL.cbd"), "OLD") << name;
        Put(dir_ / "REAL.cbd", "OLD");
        for (const char* start : {"FORTYONE1", "SELF"}) {
            const FileResult r = write(dir_ / start);
            EXPECT_EQ(r.errorNumber, ELOOP) << name << " " << start;
            EXPECT_EQ(WriteErrorMessage(r), "TOO MANY LEVELS OF SYMBOLIC LINKS.") << name << " " << start;
        }
        EXPECT_EQ(Get(dir_ / "REAL.cbd"), "OLD") << name;
        EXPECT_EQ(Names(dir_).size(), 40u + 41u + 2u) << name;
    }
}
