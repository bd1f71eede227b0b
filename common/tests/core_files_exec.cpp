// A program started while a file is being saved does not hold the save's
// temporary file open. The save is caught at its flush: every fsync of this
// test program passes here first, and while a test watches, a program is
// started there that lists the files it holds open.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

#include "common/core/safefile.h"
#include "filestest.h"

using filestest::FilesTest;
namespace fs = std::filesystem;

namespace {

std::function<void()> g_atFlush;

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
