// Every command of the suite answers --help with its usage and --version
// with the suite's version, on standard output, with exit status 0, display
// or none. Started without a display (none named, or one that cannot be
// opened) a windowed program says so in one line on standard error and ends
// with status 1, never by a signal (no core dump). Each runs as a process of
// its own with the environment the row gives and nothing else.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Ended {
    std::string out;  // standard output
    std::string err;  // standard error
    int status = -1;  // as waitpid gives it; -1 when it did not end in time
};

// Each row's program, arguments and environment (besides its folders).
struct Row {
    std::string program;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
};

// Runs the row's program with its arguments and only its environment, the
// program folder and home in the test's program folder, and collects what it
// writes until it ends; after 30 seconds it is killed.
Ended RunRow(const Row& row)
{
    const std::string& program = row.program;
    std::vector<std::string> environment = row.environment;
    const std::string root = std::getenv("ORBENY_ROOT") ? std::getenv("ORBENY_ROOT") : "/nonexistent";
    fs::create_directories(root);
    environment.push_back("ORBENY_ROOT=" + root);
    environment.push_back("HOME=" + root);
    environment.push_back("PATH=/usr/bin:/bin");
    Ended run;
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) {
        run.err = std::string("no pipe: ") + std::strerror(errno);
        return run;
    }
    const std::string path = (fs::path(ORBENY_PROGRAMS) / program).string();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : row.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::close(err[0]);
        ::close(err[1]);
        ::execve(path.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    pollfd streams[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[] = {&run.out, &run.err};
    int open = 2;
    while (open > 0 && std::chrono::steady_clock::now() < deadline) {
        if (::poll(streams, 2, 100) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = ::read(streams[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, std::size_t(n));
            } else {
                ::close(streams[i].fd);
                streams[i].fd = -1;
                --open;
            }
        }
    }
    if (open > 0) ::kill(pid, SIGKILL);
    for (const pollfd& stream : streams)
        if (stream.fd >= 0) ::close(stream.fd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (open == 0) run.status = status;
    return run;
}

// An X display that no server serves here.
std::string DisplayNobodyServes()
{
    for (int number = 99;; ++number)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(number)))
            return ":" + std::to_string(number);
}

const std::string kVersion = ORBENY_VERSION;
const char* const kNoDisplay = "THE PROGRAM CANNOT START: THERE IS NO DISPLAY TO OPEN ITS WINDOWS ON.";

const std::vector<std::string> kWindowed = {"vlwin325", "tallycut", "vevora", "vlcalc", "orbeny-access"};

std::string Shown(const Row& row)
{
    std::string shown = row.program;
    for (const std::string& argument : row.arguments) shown += " " + argument;
    for (const std::string& variable : row.environment) shown = variable + " " + shown;
    return shown;
}

bool ExitedWith(const Ended& run, int code) { return run.status >= 0 && WIFEXITED(run.status) && WEXITSTATUS(run.status) == code; }

}  // namespace

// --help and --version need no display: with none, and with the offscreen
// one the tests use, every command answers them alike.
TEST(CommandLine, HelpAndVersionAnswerWithoutAWindow)
{
    std::vector<std::string> programs = kWindowed;
    programs.push_back("cutsheets");
    for (const std::string& program : programs) {
        for (const std::vector<std::string>& environment :
             {std::vector<std::string>{}, std::vector<std::string>{"QT_QPA_PLATFORM=offscreen"}}) {
            const Row help{program, {"--help"}, environment};
            const Ended helped = RunRow(help);
            EXPECT_TRUE(ExitedWith(helped, 0)) << Shown(help) << ": status " << helped.status << "\n" << helped.err;
            EXPECT_EQ(helped.out.rfind("Usage: " + program + " [", 0), 0u) << Shown(help) << ":\n" << helped.out;
            EXPECT_NE(helped.out.find("\n  --help "), std::string::npos) << Shown(help) << ":\n" << helped.out;
            EXPECT_NE(helped.out.find("\n  --version "), std::string::npos) << Shown(help) << ":\n" << helped.out;
            EXPECT_EQ(helped.err, "") << Shown(help);

            const Row version{program, {"--version"}, environment};
            const Ended told = RunRow(version);
            EXPECT_TRUE(ExitedWith(told, 0)) << Shown(version) << ": status " << told.status << "\n" << told.err;
            EXPECT_EQ(told.out, program + " (orbeny) " + kVersion + "\n") << Shown(version);
            EXPECT_EQ(told.err, "") << Shown(version);
        }
    }
}

TEST(CommandLine, WindowedProgramWithoutADisplaySaysSoAndEnds)
{
    const std::string unserved = DisplayNobodyServes();
    for (const std::string& program : kWindowed) {
        for (const Row& row : {Row{program, {}, {}}, Row{program, {}, {"DISPLAY=" + unserved}},
                               Row{program, {}, {"QT_QPA_PLATFORM=xcb"}}}) {
            const Ended run = RunRow(row);
            EXPECT_TRUE(ExitedWith(run, 1)) << Shown(row) << ": status " << run.status << "\n" << run.err;
            EXPECT_FALSE(run.status >= 0 && WIFSIGNALED(run.status)) << Shown(row) << ": signal " << WTERMSIG(run.status);
            EXPECT_EQ(run.out, "") << Shown(row);
            // Qt's own notes may come first where it tried a display.
            const std::string told = program + ": " + kNoDisplay + "\n";
            EXPECT_TRUE(run.err.ends_with(told)) << Shown(row) << ":\n" << run.err;
            if (row.environment.empty()) {
                EXPECT_EQ(run.err, told) << Shown(row);
            }
        }
    }
}
