// Files the user may not write, links in folders others may write, the mode
// and owner of a replaced file, and files far larger than the record read
// from them or written into them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "common/testsupport/core/childprocess.h"
#include "common/core/cabinetrecord.h"
#include "common/core/diskerrors.h"
#include "common/core/safefile.h"
#include "common/testsupport/installed.h"
#include "filestest.h"

using namespace orbeny;
using filestest::FilesTest;
using filestest::kWriters;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

// Follows links, so it tells the mode of the file a link leads to. The mask keeps the permission,
// set-id and sticky bits and drops the file type; 0 also stands for a file that cannot be
// examined.
mode_t Mode(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Overwrites bytes in place. Without O_CREAT the file must exist already, and without O_TRUNC the
// rest of it, holes included, stays as it was. A failed ASSERT leaves only this helper, not the
// test that called it.
void PutAt(const fs::path& p, std::uint64_t offset, const std::string& bytes)
{
    const int fd = ::open(p.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), off_t(offset)), ssize_t(bytes.size()));
    ::close(fd);
}

// Reads up to size bytes from offset. Near the end of the file the answer is shorter than asked,
// which lets a test see where the file ends.
std::string GetAt(const fs::path& p, std::uint64_t offset, std::size_t size)
{
    std::string bytes(size, '\0');
    const int fd = ::open(p.c_str(), O_RDONLY);
    const ssize_t n = fd < 0 ? -1 : ::pread(fd, bytes.data(), size, off_t(offset));
    if (fd >= 0)
        ::close(fd);
    return n < 0 ? "<unreadable>" : bytes.substr(0, std::size_t(n));
}

}  // namespace

// Runs every writer against a file whose write access is denied by a replaced check, so the
// refusal does not depend on the user running the tests. The file is reached once by its own name
// and once through a link.
TEST_F(FilesTest, AnExistingFileTheUserMayNotWriteIsLeftAsItIs)
{
    std::vector<fs::path> asked;
    // The check captures this by reference, so setting it to 0 further down grants access without
    // installing another check.
    int answer = EACCES;
    const testsupport::WriteAccessReplaced injected([&](const fs::path& p) {
        asked.push_back(p);
        return answer;
    });
    const fs::path real = dir_ / "REAL.cbd";
    Put(real, "OLD");
    fs::create_symlink("REAL.cbd", dir_ / "LINK.cbd");
    for (const auto& [name, write] : kWriters) {
        for (const char* target : {"REAL.cbd", "LINK.cbd"}) {
            asked.clear();
            const FileResult r = write(dir_ / target);
            EXPECT_FALSE(r.ok) << name << " " << target;
            EXPECT_NE(r.error.find("Permission denied"), std::string::npos) << r.error;
            EXPECT_EQ(Get(real), "OLD") << name << " " << target;
            // Asked about the file a link points to, the one that would be replaced.
            EXPECT_EQ(asked, std::vector<fs::path>{fs::canonical(real)}) << name << " " << target;
        }
    }
    // Both names are still there and nothing else, after two refused saves by each writer.
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"LINK.cbd", "REAL.cbd"}));  // no temporary file

    // A file not there yet is not asked about; one the user may write is replaced.
    for (const auto& [name, write] : kWriters) {
        asked.clear();
        // Each writer must find the name free; a file left by the writer before it would be asked
        // about.
        fs::remove(dir_ / "NEW.cbd");
        EXPECT_TRUE(write(dir_ / "NEW.cbd").ok) << name;
        EXPECT_TRUE(asked.empty()) << name;
    }
    answer = 0;
    EXPECT_TRUE(WriteFileWhole(real, "NEW").ok);
    EXPECT_EQ(Get(real), "NEW");
}

// Checks the same refusal against real file modes, which root would pass over, so the writers run
// in a child that has given up root.
TEST_F(FilesTest, AnOrdinaryUserCannotReplaceAReadOnlyFile)
{
    // The folder is the user's own: only the file's mode stands in the way.
    const fs::path folder = dir_ / "user";
    fs::create_directory(folder);
    // The child is no longer root and needs to pass through this folder to reach its own, where
    // the open mode lets it create files.
    fs::permissions(dir_, fs::perms(0755));
    fs::permissions(folder, fs::perms(0777));
    // The function returns the failures as text, and an empty text means that nothing went wrong.
    // Giving up root stays confined to the child.
    EXPECT_CHILD_PASSED(childprocess::RunInChild([&]() -> std::string {
        if (const std::string why = childprocess::DropRoot(); !why.empty())
            return childprocess::kSkip + "cannot run as an ordinary user: " + why;
        std::string failures;
        for (const auto& [name, write] : kWriters) {
            const fs::path readOnly = folder / ("READONLY " + name + ".cbd");
            // Created after root is dropped, so the file belongs to the ordinary user and its mode
            // alone forbids the writing.
            Put(readOnly, "OLD");
            ::chmod(readOnly.c_str(), 0444);
            if (write(readOnly).ok)
                failures += name + ": reported a read-only file saved; ";
            if (Get(readOnly) != "OLD" || Mode(readOnly) != 0444)
                failures += name + ": the read-only file changed; ";
            // The user's own writable file is still saved.
            const fs::path writable = folder / ("WRITABLE " + name + ".cbd");
            Put(writable, "OLD");
            ::chmod(writable.c_str(), 0640);
            // Mode 0640 has to survive the save as well, so a replacement made with default
            // permissions counts as a failure.
            if (!write(writable).ok || Get(writable) == "OLD" || Mode(writable) != 0640)
                failures += name + ": a writable file was not saved as it should; ";
        }
        // Each writer leaves two files, one read-only and one writable; any further name is a
        // leftover.
        if (Names(folder).size() != 2 * std::size(kWriters))
            failures += "a temporary file was left behind; ";
        return failures;
    }));
}

// A link leads a save only when it is the user's own or root's, whoever owns
// the folder, and, in a folder that others may write, only when a sticky bit
// keeps them from moving links in and out. Root makes the folders and the
// links, each owned by whom the case says; the save runs as an ordinary
// user, whose private file a planted link points to.
TEST_F(FilesTest, ALinkOfAnotherUserInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a link that another user owns";
    constexpr uid_t kSaver = childprocess::kUserId;
    constexpr uid_t kOther = childprocess::kOtherUserId;
    constexpr int kOthers = kLinkOfAnotherUserError;
    constexpr int kShared = kLinkInSharedFolderError;
    const fs::path privateFolder = dir_ / "private";
    fs::create_directory(privateFolder);
    ASSERT_EQ(::chown(privateFolder.c_str(), kSaver, childprocess::kGroupId), 0);
    // Only the saving user can enter this folder, so whatever changes in it was done with that
    // user's rights, through the link.
    ASSERT_EQ(::chmod(privateFolder.c_str(), 0700), 0);
    const fs::path privateFile = privateFolder / "PRIVATE.cbd";

    // Each row is a folder, a chain of links in it and the expected outcome. With links {kSaver,
    // kOther} the user's own LINK0.cbd leads to LINK1.cbd, which belongs to someone else, so the
    // save is refused and refusedLink is 1.
    const struct {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner;
        std::vector<uid_t> links;  // the owner of each link, from the name saved to the last
        const char* target;        // in the private folder
        int refused;               // the error, 0 when the links are followed
        std::size_t refusedLink;   // the link refused, from 0
    } cases[] = {
        {"another user's link in a sticky world-writable folder", 01777, 0, {kOther}, "PRIVATE.cbd", kOthers, 0},
        {"another user's link in a world-writable folder", 0777, 0, {kOther}, "PRIVATE.cbd", kOthers, 0},
        {"another user's link in a group-writable folder", 0775, 0, {kOther}, "PRIVATE.cbd", kOthers, 0},
        {"another user's link to a file not there yet", 01777, 0, {kOther}, "NEW.cbd", kOthers, 0},
        {"the user's own link to another user's link", 01777, 0, {kSaver, kOther}, "PRIVATE.cbd", kOthers, 1},
        {"the user's own link", 01777, 0, {kSaver}, "PRIVATE.cbd", 0, 0},
        {"the user's own link to a file not there yet", 01777, 0, {kSaver}, "NEW.cbd", 0, 0},
        {"the user's own link in a world-writable folder", 0777, 0, {kSaver}, "PRIVATE.cbd", kShared, 0},
        {"the user's own link in a group-writable folder", 0775, 0, {kSaver}, "NEW.cbd", kShared, 0},
        {"the folder owner's link", 0777, kOther, {kOther}, "PRIVATE.cbd", kOthers, 0},
        {"the folder owner's link in a folder only its owner writes", 0755, kOther, {kOther}, "PRIVATE.cbd", kOthers, 0},
        {"another user's link in a folder only root writes", 0755, 0, {kOther}, "PRIVATE.cbd", kOthers, 0},
        {"root's link in a sticky world-writable folder", 01777, kOther, {0}, "PRIVATE.cbd", 0, 0},
        {"root's link in a world-writable folder", 0777, kOther, {0}, "PRIVATE.cbd", kShared, 0},
        {"the user's own links, one to the next", 01777, 0, {kSaver, kSaver}, "PRIVATE.cbd", 0, 0},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each row keeps the links, owner and mode of one case out of the next.
        const fs::path shared = dir_ / ("shared" + std::to_string(++number));
        fs::create_directory(shared);
        std::vector<std::string> linkNames;
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            linkNames.push_back("LINK" + std::to_string(i) + ".cbd");
            const fs::path link = shared / linkNames.back();
            // Every link but the last names its neighbour in the same folder by a relative path;
            // the last one leads into the private folder.
            const fs::path to = i + 1 < c.links.size() ? fs::path("LINK" + std::to_string(i + 1) + ".cbd")
                                                        : privateFolder / c.target;
            fs::create_symlink(to, link);
            // lchown changes the link itself. chown would follow it and change the private file's
            // owner, or fail where the target does not exist.
            ASSERT_EQ(::lchown(link.c_str(), c.links[i], c.links[i]), 0);
        }
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        // Set by chmod because, unlike the mode of a newly made folder, it is not cut down by the
        // umask: 01777 and 0775 arrive whole.
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);

        EXPECT_CHILD_PASSED(childprocess::RunInChild([&]() -> std::string {
            if (const std::string why = childprocess::DropRoot(); !why.empty())
                return childprocess::kSkip + "cannot run as an ordinary user: " + why;
            std::string failures;
            for (const auto& [name, write] : kWriters) {
                // Every writer starts from the same state, with NEW.cbd absent and PRIVATE.cbd
                // holding OLD, so a save by the previous writer cannot pass for its own.
                fs::remove(privateFolder / "NEW.cbd");
                Put(privateFile, "OLD");
                const FileResult r = write(shared / "LINK0.cbd");
                const std::string saved = Get(privateFolder / c.target);
                // Success needs more than an ok result: the target must exist and hold something
                // other than the old text.
                if (c.refused == 0 && (!r.ok || saved == "OLD" || saved == "<missing>"))
                    failures += name + ": the link was not followed (" + r.error + "); ";
                if (c.refused != 0) {
                    if (r.ok || r.errorNumber != c.refused)
                        failures += name + ": not refused as it should be (" + r.error + "); ";
                    // The message has to name the link that was refused, not the name being saved:
                    // for the chain of two owners it is LINK1.cbd, although the save asked for
                    // LINK0.cbd.
                    const std::string told = "THE FILE " + linkNames[c.refusedLink] +
                                             (c.refused == kOthers ? " IS A LINK THAT BELONGS TO ANOTHER USER."
                                                                   : " IS A LINK IN A SHARED FOLDER.");
                    if (WriteErrorMessage(r) != told)
                        failures += name + ": told " + WriteErrorMessage(r) + "; ";
                    // The list of names also catches a refused save that created NEW.cbd in the
                    // private folder.
                    if (Get(privateFile) != "OLD" || Names(privateFolder) != std::vector<std::string>{"PRIVATE.cbd"})
                        failures += name + ": the private folder changed; ";
                }
                // The links stay links, and no temporary file is left anywhere.
                if (Names(shared) != linkNames)
                    failures += name + ": the shared folder changed; ";
                // The names alone would not show a link that was replaced by an ordinary file of
                // the same name.
                for (const std::string& link : linkNames)
                    if (!fs::is_symlink(shared / link))
                        failures += name + ": " + link + " was replaced; ";
            }
            return failures;
        }));
    }
}

TEST_F(FilesTest, AReplacedFileKeepsItsMode)
{
    for (const auto& [name, write] : kWriters) {
        // 0664 carries a group write bit that a usual umask of 022 would take from a newly created
        // file, so it must be set again on purpose.
        for (const mode_t mode : {0640, 0600, 0664, 0604}) {
            const fs::path p = dir_ / "MODE.cbd";
            Put(p, "OLD");
            ASSERT_EQ(::chmod(p.c_str(), mode), 0);
            ASSERT_TRUE(write(p).ok) << name;
            EXPECT_EQ(Mode(p), mode) << name << " " << std::oct << mode;
            // A writer that reported success without writing would keep the mode too.
            EXPECT_NE(Get(p), "OLD");
        }
    }
}

// The save runs as root, so a newly made replacement would belong to root unless it is given the
// old file's owner and group.
TEST_F(FilesTest, AReplacedFileKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file another owner to keep";
    for (const auto& [name, write] : kWriters) {
        const fs::path p = dir_ / "OWNED.cbd";
        Put(p, "OLD");
        ASSERT_EQ(::chown(p.c_str(), childprocess::kUserId, childprocess::kGroupId), 0);
        ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
        ASSERT_TRUE(write(p).ok) << name;
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, childprocess::kUserId) << name;
        EXPECT_EQ(st.st_gid, childprocess::kGroupId) << name;
        // Handing the file over to its owner must not cost it its mode.
        EXPECT_EQ(st.st_mode & 07777, 0640u) << name;
    }
}

TEST_F(FilesTest, AHugeFileIsReadOnlyAsFarAsItsRecord)
{
    // 8 GiB, sparse: no disk is used. Read whole, it would not fit the memory
    // the child may use.
    const fs::path p = dir_ / "HUGE.cbd";
    // The job name takes 20 bytes starting at byte 20, so the blanks fill the bytes in front of
    // it.
    Put(p, std::string(20, ' ') + "SMITH KITCHEN");
    fs::resize_file(p, 8192 * kMiB);
    // Written over the last four bytes, which leaves the size at exactly 8 GiB.
    PutAt(p, 8192 * kMiB - 4, "LAST");
    EXPECT_CHILD_PASSED(childprocess::RunInChild([&]() -> std::string {
        // The limit is set in the child, so the test program itself keeps its memory.
        if (std::string why = childprocess::LimitMemory(256 * kMiB); !why.empty())
            return why;
        const CabinetRecordResult got = ReadCabinetRecord(p, CreateIfMissing::No);
        if (!got.ok)
            return "not read: " + got.error;
        // SMITH KITCHEN has 13 characters; the other 7 bytes of the name come from the hole after
        // it and read as zeros, as does the height.
        if (got.record.JobName.Raw() != "SMITH KITCHEN" + std::string(7, '\0') || got.record.CabinetHeight != 0)
            return "not the record at the start of the file";
        std::string start;
        // 25 bytes are the 20 blanks and the five letters of SMITH, so the read has to stop in the
        // middle of the name.
        if (!ReadFileStart(p, 25, start).ok || start != std::string(20, ' ') + "SMITH")
            return "the start of the file read wrong: " + start;
        return {};
    }));
}

TEST_F(FilesTest, SavingOverAHugeFileKeepsItsTailInLittleMemory)
{
    // 1 GiB, sparse, with bytes after the record, in the middle and at the end.
    const fs::path p = dir_ / "HUGE.cbd";
    const std::uint64_t size = 1024 * kMiB;
    // The record covers the first 336 bytes, all of which the save must replace; SECOND RECORD
    // begins right behind it and must survive.
    Put(p, std::string(336, 'x') + "SECOND RECORD");
    fs::resize_file(p, size);
    PutAt(p, 512 * kMiB, "MIDDLE");
    PutAt(p, size - 4, "LAST");
    CabinetFileRecord r;
    r.JobName = "JONES BATH";
    EXPECT_CHILD_PASSED(childprocess::RunInChild([&]() -> std::string {
        // The file is 16 times the memory allowed, so its tail can only be carried over piece by
        // piece.
        if (std::string why = childprocess::LimitMemory(64 * kMiB); !why.empty())
            return why;
        const FileResult written = WriteCabinetRecord(p, r);
        return written.ok ? std::string() : "not saved: " + written.error;
    }));
    EXPECT_EQ(fs::file_size(p), size);
    // The name is now padded to its 20 bytes with blanks, and the fields left unset before it are
    // written as zeros.
    EXPECT_EQ(GetAt(p, 0, 40), std::string(20, '\0') + "JONES BATH" + std::string(10, ' '));
    // Bytes 330 to 335 are the end of the new record, zeros where the x's were; the old text
    // follows untouched from 336.
    EXPECT_EQ(GetAt(p, 330, 25), std::string(6, '\0') + "SECOND RECORD" + std::string(6, '\0'));
    EXPECT_EQ(GetAt(p, 512 * kMiB - 1, 8), std::string(1, '\0') + "MIDDLE" + std::string(1, '\0'));
    // Ten bytes are asked for but only six remain, so the shorter answer also shows that nothing
    // was added after LAST.
    EXPECT_EQ(GetAt(p, size - 6, 10), std::string(2, '\0') + "LAST");
    // The holes stay holes: the copy takes no more disk than the bytes written.
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    // st_blocks counts units of 512 bytes whatever the file system's block size. Writing the zeros
    // out would take about 1024 MiB, while the few written places need far less than 16.
    EXPECT_LT(std::uint64_t(st.st_blocks) * 512, 16 * kMiB);
}
