#pragma once
// Test steps that must not run in the test process itself: as an ordinary
// user (root ignores file permissions, and tests and CI run as root), or with
// little memory. The steps run in a forked child; what they report comes back
// through a pipe.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>

namespace childprocess {

// The ordinary user root turns into: "nobody" and its group.
inline constexpr uid_t kUserId = 65534;
inline constexpr gid_t kGroupId = 65534;
// A second ordinary user, in the same group: another account of the shop
// that shares its jobs folders. It has no entry in the password database,
// and needs none.
inline constexpr uid_t kOtherUserId = 4711;

// A report that begins so means the steps could not run here: skip, with the
// rest as the reason.
inline const std::string kSkip = "SKIP: ";

// Gives up root for good when the process has it, becoming user (in the
// group kGroupId): the extra groups, the group, then the user, in that order
// (once the user is changed, the rest may not be). Empty when the process now
// runs as an ordinary user, else why not.
std::string DropRoot(uid_t user = kUserId);

// For a test program whose tests must run as an ordinary user, first thing
// in main(): as root, moves the program folder (ORBENY_ROOT), the home and
// the runtime folder into a new folder in /tmp that the ordinary user owns,
// named after the test, then gives up root for good. As an ordinary user it
// changes nothing.
struct OrdinaryUser {
    std::filesystem::path folder;  // the folder made, to be removed at the end; empty when none was
    std::string notOrdinary;       // why the program does not run as an ordinary user; empty when it does
};
OrdinaryUser BecomeOrdinaryUser(const std::string& test);

// Caps the child's address space at what it uses now plus `extra` bytes, so
// that a step which holds a large file in memory fails instead of passing.
std::string LimitMemory(std::size_t extra);

// Runs steps in a child process and returns what they report: empty when
// they passed, a failure text, or kSkip and a reason.
std::string RunInChild(const std::function<std::string()>& steps);

// Runs steps as user in a child process (DropRoot), with the umask of a shop
// whose users share their files with the group (002) unless the steps set
// another: RunInChild's report, kSkip where root cannot be given up.
std::string RunAs(uid_t user, const std::function<std::string()>& steps);

// A lock (flock -x) that user holds on folder from a process of its own,
// as another program of another user would, until release() or the end of
// this object. The child makes system calls only: it waits on no lock that
// a thread of the test program held when it was made.
class FolderLockedByUser {
public:
    FolderLockedByUser(uid_t user, const std::filesystem::path& folder);
    ~FolderLockedByUser();
    FolderLockedByUser(const FolderLockedByUser&) = delete;
    FolderLockedByUser& operator=(const FolderLockedByUser&) = delete;

    // Empty once the lock is held, else why it is not: kSkip and the
    // reason where root cannot be given up.
    const std::string& held() const { return held_; }
    // Lets the lock go, and waits until it has gone.
    void release();

private:
    pid_t pid_ = -1;
    int release_ = -1;  // closed: the child lets the lock go and ends
    std::string held_;
};

}  // namespace childprocess

// In a GoogleTest test: the report of RunInChild passes, fails, or skips the
// test with the reason.
#define EXPECT_CHILD_PASSED(report)                                                \
    do {                                                                           \
        const std::string report_ = (report);                                      \
        if (report_.rfind(childprocess::kSkip, 0) == 0)                            \
            GTEST_SKIP() << report_.substr(childprocess::kSkip.size());            \
        EXPECT_EQ(report_, "");                                                    \
    } while (0)
