// Each of the five programs started as an ordinary user with HOME,
// XDG_DATA_HOME and ORBENY_ROOT all unset (the offscreen platform is all its
// environment holds), in an empty folder anyone may write: none makes
// anything in the folder it was started in. Each looks for its program
// folder in the user's home from the password database instead, and says
// at start that it cannot make it there (nobody's home does not exist).

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/testsupport/core/childprocess.h"

namespace fs = std::filesystem;

namespace {

const char* const kPrograms[] = {"vlwin325", "tallycut", "vevora", "vlcalc", "orbeny-access"};

// The names in folder, blank-separated.
std::string Names(const fs::path& folder)
{
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder)) names += entry.path().filename().string() + " ";
    return names;
}

struct Started {
    std::string errors;  // what the program wrote on stderr
    std::string made;    // what it made in its folder
};

// Starts program in folder as nobody, with only the offscreen platform in
// its environment, until it has told `told` on stderr, has made something in
// folder, has ended or 20 seconds have passed; then ends it.
Started StartWithoutHome(const std::string& program, const fs::path& folder, const std::string& told)
{
    Started run;
    int errors[2];
    if (::pipe(errors) != 0) {
        run.errors = std::string("no pipe: ") + std::strerror(errno);
        return run;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(errors[0]);
        ::dup2(errors[1], STDERR_FILENO);
        ::close(errors[1]);
        if (::chdir(folder.c_str()) != 0 || !childprocess::DropRoot().empty()) ::_exit(126);
        char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
        char* const envp[] = {const_cast<char*>("QT_QPA_PLATFORM=offscreen"), nullptr};
        ::execve(program.c_str(), argv, envp);
        ::_exit(127);
    }
    ::close(errors[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool ended = false;
    auto readErrors = [&](int waitMs) {
        pollfd readable{errors[0], POLLIN, 0};
        if (::poll(&readable, 1, waitMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(errors[0], buffer, sizeof buffer);
        if (n > 0) run.errors.append(buffer, static_cast<std::size_t>(n));
        return n > 0;
    };
    while (std::chrono::steady_clock::now() < deadline && run.errors.find(told) == std::string::npos &&
           (run.made = Names(folder)).empty() && !ended) {
        readErrors(50);
        ended = ::waitpid(pid, nullptr, WNOHANG) == pid;
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    while (readErrors(0)) {
    }
    ::close(errors[0]);
    run.made = Names(folder);
    return run;
}

}  // namespace

TEST(StartWithoutHome, NoProgramMakesItsFolderWhereItWasStarted)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to start the programs as nobody, whose home does not exist";
    const struct passwd* nobody = ::getpwuid(childprocess::kUserId);
    if (!nobody || !nobody->pw_dir || !*nobody->pw_dir || fs::exists(nobody->pw_dir))
        GTEST_SKIP() << "nobody has a home here, or none in the password database";
    const std::string told = "THE PROGRAM FOLDER " + (fs::path(nobody->pw_dir) / ".local/share/orbeny").string() +
                             " COULD NOT BE MADE.\nYOU DO NOT HAVE PERMISSION TO WRITE THERE.";

    const fs::path root = fs::temp_directory_path() / ("orbeny-start-without-home-" + std::to_string(::getpid()));
    for (const char* name : kPrograms) {
        const std::string program = (fs::path(ORBENY_PROGRAMS) / name).string();
        const fs::path folder = root / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all);
        const Started run = StartWithoutHome(program, folder, told);
        EXPECT_EQ(run.made, "") << program;
        EXPECT_NE(run.errors.find(told), std::string::npos) << program << " told: " << run.errors;
    }
    fs::remove_all(root);
}
