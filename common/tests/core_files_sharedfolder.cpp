// A jobs folder that two ordinary users of a shop share (its group may write
// it), and the saver's private folder beside it: what the other user puts on
// the way of a save never turns it into the private folder, and never passes
// on its permissions or its bytes.
//
// Root makes the folders. The other user plants its links and files as
// itself, in a child process; the saves run as the saver, in a child process
// of their own. Root, which sees everything, compares the whole tree before
// and after a refused save.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/diskerrors.h"
#include "common/core/safefile.h"
#include "common/testsupport/core/childprocess.h"
#include "common/testsupport/installed.h"
#include "filestest.h"

using namespace orbeny;
using filestest::FilesTest;
using filestest::kWriters;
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

// Steps run as user in a child process, with the umask of a shop whose
// users share their files with the group (002) unless the steps set another.
std::string As(uid_t user, const std::function<std::string()>& steps)
{
    return childprocess::RunInChild([&]() -> std::string {
        if (const std::string why = childprocess::DropRoot(user); !why.empty())
            return childprocess::kSkip + "cannot run as an ordinary user: " + why;
        ::umask(002);
        return steps();
    });
}

// Fails with errno's text.
std::string Did(bool done, const std::string& what)
{
    return done ? std::string() : what + ": " + std::strerror(errno) + "; ";
}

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
            EXPECT_CHILD_PASSED(As(kSaver, [&]() -> std::string {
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

    fs::path mine_;  // the saver's private folder
    fs::path jobs_;  // the shared jobs folder
};

}  // namespace

// What the other user plants is refused, whichever writer saves: the part
// refused is named, and nothing anywhere changes.
TEST_F(SharedJobsFolder, WhatAnotherUserPutOnTheWayIsRefusedAndNothingChanges)
{
    struct Case {
        const char* name;
        std::function<std::string(const fs::path& jobs, const fs::path& mine)> plant;  // as the other user
        const char* saved;                                                            // in jobs
        int error;
        const char* refusedName;
        const char* told;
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
         "THE FOLDER SMITH IS A LINK THAT BELONGS TO ANOTHER USER."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(jobs_);
        fs::create_directory(jobs_);
        ASSERT_EQ(::chown(jobs_.c_str(), 0, kShop), 0);
        ASSERT_EQ(::chmod(jobs_.c_str(), 02775), 0);
        EXPECT_CHILD_PASSED(As(kOther, [&] { return c.plant(jobs_, mine_); }));
        // The saver's own link, made before the other user's folder link was
        // there to judge.
        if (std::string(c.saved) == "MINE.cbd")
            EXPECT_CHILD_PASSED(
                As(kSaver, [&] { return Did(::symlink("SMITH/B1.cbd", (jobs_ / "MINE.cbd").c_str()) == 0, "link"); }));
        ExpectRefused(jobs_ / c.saved, c.error, c.refusedName, c.told);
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

    EXPECT_CHILD_PASSED(As(kSaver, [&]() -> std::string {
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
            EXPECT_CHILD_PASSED(As(c.planter, [&] {
                const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                return Did(fd >= 0 && ::write(fd, "OLD", 3) == 3 && ::fchmod(fd, c.planted) == 0 && ::close(fd) == 0,
                           "plant");
            }));
            EXPECT_CHILD_PASSED(As(kSaver, [&]() -> std::string {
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
        EXPECT_CHILD_PASSED(As(kOther, [&] { return Did(::mkdir(smith.c_str(), 02775) == 0, "new job"); }));
        EXPECT_CHILD_PASSED(As(kSaver, [&] {
            const FileResult r = WriteFileWhole(smith / "B1.cbd", "OLD");
            return r.ok ? std::string() : "the first save failed: " + r.error;
        }));

        int asked[2];
        int swapped[2];
        ASSERT_EQ(::pipe(asked), 0);
        ASSERT_EQ(::pipe(swapped), 0);
        std::string swap;
        std::thread other([&] {
            char c;
            if (::read(asked[0], &c, 1) != 1)
                return;  // never asked: the save ended before
            // As the other user would: the folder renamed, a link of its own
            // in its place.
            swap = Did(::rename(smith.c_str(), moved.c_str()) == 0, "rename");
            swap += Did(::symlink(mine_.c_str(), smith.c_str()) == 0, "link");
            swap += Did(::lchown(smith.c_str(), kOther, kShop) == 0, "link owner");
            (void)!::write(swapped[1], "s", 1);
        });
        EXPECT_CHILD_PASSED(As(kSaver, [&]() -> std::string {
            const testsupport::WriteAccessReplaced swapping([&](const fs::path&) {
                char c;
                (void)!::write(asked[1], "a", 1);
                (void)!::read(swapped[0], &c, 1);
                return 0;
            });
            const FileResult r = write(smith / "B1.cbd");
            return r.ok ? std::string() : "not saved: " + r.error;
        }));
        ::close(asked[1]);
        other.join();
        for (const int fd : {asked[0], swapped[0], swapped[1]})
            ::close(fd);
        EXPECT_EQ(swap, "");
        ASSERT_TRUE(fs::is_symlink(smith));
        EXPECT_EQ(Get(mine_ / "B1.cbd"), kPrivate);
        EXPECT_EQ(Names(mine_), std::vector<std::string>{"B1.cbd"});
        EXPECT_NE(Get(moved / "B1.cbd"), "OLD");
        EXPECT_EQ(Names(moved), std::vector<std::string>{"B1.cbd"});
    }
}

// The links the shop's own users rely on keep working in the shared folder:
// the saver's own, absolute and relative, at the name and in the place of a
// folder, and root's.
TEST_F(SharedJobsFolder, TheSaversOwnAndRootsLinksAreFollowed)
{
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
        EXPECT_CHILD_PASSED(As(kSaver, [&]() -> std::string {
            std::string failures;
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

// No empty file and no job folder is made through another user's folder
// link; through the saver's own, they are.
TEST_F(SharedJobsFolder, NothingIsMadeThroughAnotherUsersFolderLink)
{
    EXPECT_CHILD_PASSED(As(kOther, [&] { return Did(::symlink(mine_.c_str(), (jobs_ / "SMITH").c_str()) == 0, "link"); }));
    EXPECT_CHILD_PASSED(As(kSaver, [&] { return Did(::symlink(mine_.c_str(), (jobs_ / "MINE").c_str()) == 0, "link"); }));
    const Tree before = Snapshot(dir_);
    EXPECT_CHILD_PASSED(As(kSaver, [&]() -> std::string {
        std::string failures;
        const FileResult file = CreateEmptyFile(jobs_ / "SMITH" / "PDSTDS.DAT");
        const FileResult folder = CreateFolderIn(jobs_ / "SMITH" / "JOB9");
        for (const FileResult& r : {file, folder})
            if (r.ok || r.errorNumber != kFolderLinkOfAnotherUserError || r.refusedName != "SMITH")
                failures += "made through another user's link (" + r.error + "); ";
        return failures;
    }));
    EXPECT_EQ(Changes(before, Snapshot(dir_)), "");
    EXPECT_CHILD_PASSED(As(kSaver, [&]() -> std::string {
        const FileResult file = CreateEmptyFile(jobs_ / "MINE" / "PDSTDS.DAT");
        const FileResult folder = CreateFolderIn(jobs_ / "MINE" / "JOB9");
        return file.ok && folder.ok ? std::string() : "not made through the saver's own link";
    }));
    EXPECT_EQ(Names(mine_), (std::vector<std::string>{"B1.cbd", "JOB9", "PDSTDS.DAT"}));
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
