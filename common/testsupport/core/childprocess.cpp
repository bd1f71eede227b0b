/*
 * Runs test steps in forked children and brings their reports back through pipes, an empty report
 * meaning success. RunAs calls DropRoot inside RunInChild, so the test process keeps its own user,
 * whereas BecomeOrdinaryUser changes the calling process for good. LimitMemory also binds the
 * process that calls it and so belongs among a child's steps. FolderLockedByUser keeps its child
 * waiting on a second pipe, whose closing ends the child and with it the lock.
 */
#include "common/testsupport/core/childprocess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <grp.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace childprocess {

std::string DropRoot(uid_t user)
{
    // A process that is not root stays the user it is, whatever user was asked for.
    if (::geteuid() != 0)
        return {};
    auto failed = [](const char* what) { return std::string(what) + " failed: " + std::strerror(errno); };
    if (::setgroups(0, nullptr) != 0)
        return failed("setgroups");
    if (::setgid(kGroupId) != 0)
        return failed("setgid");
    if (::setuid(user) != 0)
        return failed("setuid");
    // As root, setuid changes the real, effective and saved ids together, so a way back to 0 must
    // now fail.
    if (::geteuid() == 0 || ::setuid(0) == 0)
        return "root could not be given up";
    // A process given powers of its own keeps them past setuid.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("CapEff:", 0) == 0 && line.find_first_not_of("0\t ", 7) != std::string::npos)
            return "the process keeps capabilities without root: " + line;
    return {};
}

OrdinaryUser BecomeOrdinaryUser(const std::string& test)
{
    OrdinaryUser user;
    if (::geteuid() != 0)
        return user;
    std::string name = "/tmp/orbeny-" + test + "-XXXXXX";
    // mkdtemp writes the chosen letters over the X's in place, so name is the real path from here
    // on.
    if (!::mkdtemp(name.data())) {
        user.notOrdinary = "no folder of its own in /tmp";
        return user;
    }
    // Set before the steps that may fail, so the caller can remove the folder even then.
    user.folder = name;
    // Has to come before DropRoot, as giving a folder away takes root.
    if (::chown(name.c_str(), kUserId, kGroupId) != 0) {
        user.notOrdinary = "the folder cannot be given to the ordinary user";
        return user;
    }
    ::setenv("ORBENY_ROOT", (user.folder / "root").c_str(), 1);
    ::setenv("HOME", name.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", name.c_str(), 1);
    user.notOrdinary = DropRoot();
    return user;
}

std::string LimitMemory(std::size_t extra)
{
    std::size_t pages = 0;
    // The first number in statm is the whole address space in pages: 5000 pages of 4096 bytes give
    // 20480000 bytes, to which extra is added.
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + extra;
    // The hard limit is lowered too, so an ordinary process cannot raise it again.
    const struct rlimit r {limit, limit};
    if (pages == 0 || ::setrlimit(RLIMIT_AS, &r) != 0)
        return kSkip + "the memory of a process cannot be limited here";
    return {};
}

std::string RunInChild(const std::function<std::string()>& steps)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return kSkip + "no pipe: " + std::strerror(errno);
    const pid_t pid = ::fork();
    if (pid < 0)
        return kSkip + "no child process: " + std::strerror(errno);
    if (pid == 0) {
        ::close(fds[0]);
        std::string report;
        // An exception let out here would run on through the child's copy of the test program.
        try {
            report = steps();
        } catch (const std::exception& e) {
            report = std::string("the steps threw: ") + e.what();
        }
        // write may take just a part of a long report, so the rest is sent in further turns.
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);  // nothing of the test program's own cleanup
    }
    ::close(fds[1]);
    std::string report;
    char buf[4096];
    // Reads to the end before waiting for the child: a report larger than the pipe holds would
    // block the child's write, and each would wait for the other. The end comes only because the
    // parent has closed its own writing end.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        report.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The added text turns even an empty report into a failure.
    if (WIFSIGNALED(status))
        return report + " (the child died of signal " + std::to_string(WTERMSIG(status)) + ")";
    return report;
}

FolderLockedByUser::FolderLockedByUser(uid_t user, const std::filesystem::path& folder)
{
    int told[2];
    int released[2];
    // Close-on-exec keeps a program started by the test from inheriting the writing end of
    // released, which would keep the child waiting after release().
    if (::pipe2(told, O_CLOEXEC) != 0 || ::pipe2(released, O_CLOEXEC) != 0) {
        held_ = kSkip + "no pipe: " + std::strerror(errno);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(told[0]);
        ::close(released[1]);  // the parent's alone: closed, it lets the child end
        // What the child tells: "" when it holds the lock.
        const auto tell = [&](const char* what) { (void)!::write(told[1], what, std::strlen(what) + 1); };
        // kSkip is sent without a closing NUL, so the parent reads it and the reason after it as
        // one text.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kGroupId) != 0 || ::setuid(user) != 0 || ::setuid(0) == 0)) {
            (void)!::write(told[1], kSkip.data(), kSkip.size());
            tell("root could not be given up");
            ::_exit(0);
        }
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
            tell("the folder could not be locked");
            ::_exit(0);
        }
        // Sends a single NUL byte, which the parent can tell from no byte at all, the sign of a
        // child that ended early.
        tell("");
        char c;
        // No byte is ever sent: read returns 0 once the parent's end is closed, be it by release()
        // or by the parent's own end.
        while (::read(released[0], &c, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    ::close(told[1]);
    ::close(released[0]);
    release_ = released[1];
    if (pid_ < 0) {
        held_ = kSkip + "no child process: " + std::strerror(errno);
        ::close(told[0]);
        return;
    }
    char buf[128];
    std::size_t got = 0;
    for (ssize_t n; got < sizeof buf && (n = ::read(told[0], buf + got, sizeof buf - got)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        got += static_cast<std::size_t>(n);
        if (std::memchr(buf, '\0', got))
            break;
    }
    ::close(told[0]);
    held_ = got == 0 ? std::string("the child ended without a word") : std::string(buf, ::strnlen(buf, got));
}

FolderLockedByUser::~FolderLockedByUser() { release(); }

void FolderLockedByUser::release()
{
    // Closing comes before waiting, since the child ends only after the pipe closes. Both members
    // then go back to -1, so the destructor may follow an earlier call.
    if (release_ >= 0)
        ::close(release_);
    release_ = -1;
    if (pid_ > 0)
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    pid_ = -1;
}

std::string RunAs(uid_t user, const std::function<std::string()>& steps)
{
    return RunInChild([&]() -> std::string {
        if (const std::string why = DropRoot(user); !why.empty())
            return kSkip + "cannot run as an ordinary user: " + why;
        ::umask(002);
        return steps();
    });
}

}  // namespace childprocess
