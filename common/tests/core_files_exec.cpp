// A program started while a file is being saved does not hold the save's
// temporary file open, and nobody else may open the temporary file of a
// private file before it takes the old file's permissions. The save is
// caught at its flush and where it sets the permissions: every fsync and
// fchmod of this test program passes here first, and while a test watches,
// a program is started at the flush that lists the files it holds open, and
// the permissions the file had are taken at fchmod.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

#include "common/core/safefile.h"
#include "filestest.h"

using filestest::FilesTest;
namespace fs = std::filesystem;

namespace {

std::function<void()> g_atFlush;
std::function<void(int fd)> g_atPermissions;

// What a program started now holds open, one "fd -> file" line each.
std::string FilesOfAStartedProgram()
{
    std::string listed;
    if (FILE* ls = ::popen("ls -l /proc/self/fd", "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, ls)) > 0;)
            listed.append(buf, n);
        ::pclose(ls);
    }
    return listed;
}

}  // namespace

extern "C" int fsync(int fd)
{
    if (g_atFlush) std::exchange(g_atFlush, nullptr)();
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fchmod(int fd, mode_t mode)
{
    if (g_atPermissions) g_atPermissions(fd);
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

// The user's own file that only the user may read, saved with a umask that
// gives new files to the group and others to read: the temporary file is
// the user's alone until it takes the file's permissions, and the file
// keeps them.
TEST_F(FilesTest, APrivateFileIsNeverOpenToOthersWhileItIsSaved)
{
    const mode_t umask = ::umask(022);
    for (const auto& [name, write] : filestest::kWriters) {
        const fs::path file = dir_ / "K1.cbd";
        Put(file, "OLD");
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
        mode_t before = 07777;
        g_atPermissions = [&before](int fd) {
            struct stat st {};
            if (::fstat(fd, &st) == 0) before = st.st_mode & 07777;
        };
        EXPECT_TRUE(write(file).ok) << name;
        g_atPermissions = nullptr;
        EXPECT_EQ(before, 0600u) << name;
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << name;
    }
    ::umask(umask);
}

TEST_F(FilesTest, AProgramStartedDuringASaveDoesNotHoldItsTemporaryFile)
{
    for (const auto& [name, write] : filestest::kWriters) {
        const fs::path file = dir_ / "K1.cbd";
        Put(file, "OLD");
        std::string held;
        g_atFlush = [&held] { held = FilesOfAStartedProgram(); };
        ASSERT_TRUE(write(file).ok) << name;
        ASSERT_NE(held.find("/proc/"), std::string::npos) << name << ": no list of open files:\n" << held;
        EXPECT_EQ(held.find(".K1.cbd.tmp"), std::string::npos) << name << ":\n" << held;
    }
}
