// Start-to-first-window times of the suite's programs against a bare Qt
// window built by the same project. Each program is started many times on the
// X display, in turn with the others; a start is timed from the moment the
// process is spawned until the X server maps its first top-level window. The
// median of each program is printed with its ratio to the bare window's.
//
// Usage: startup_bench <build folder> [starts per program]
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Program {
    const char* name;
    const char* path;  // from the build folder
};

// The bare window first: the others are measured against it. A program is
// one line here, with its target in scripts/benchmark-startup.
const Program kPrograms[] = {
    {"bare Qt window", "bench/barewindow"},
    {"Qt window + text", "bench/textwindow"},
    {"vlwin325", "bin/vlwin325"},
    {"tallycut", "bin/tallycut"},
    {"vevora", "bin/vevora"},
    {"vlcalc", "bin/vlcalc"},
    {"orbeny-access", "bin/orbeny-access"},
};

// Milliseconds from spawning the program to the first map of a top-level
// window, or nothing when none came within ten seconds.
std::optional<double> TimeFirstWindow(xcb_connection_t* x, const fs::path& program)
{
    // Events of earlier runs are of no interest.
    while (xcb_generic_event_t* old = xcb_poll_for_event(x)) std::free(old);

    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const Clock::time_point start = Clock::now();
    // The programs' chatter would only slow them and clutter the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return std::nullopt;

    std::optional<double> ms;
    const Clock::time_point deadline = start + std::chrono::seconds(10);
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!ms && Clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            poll(&fd, 1, 50);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::free(event);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return ms;
}

// The value below which the fraction q of the values lie, interpolated
// between neighbours (q = 0.5 is the median).
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(at);
    if (below + 1 >= values.size()) return values.back();
    return values[below] + (at - double(below)) * (values[below + 1] - values[below]);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <build folder> [starts per program]\n", argv[0]);
        return 2;
    }
    const fs::path build = argv[1];
    const int starts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display (DISPLAY=%s)\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    // The programs' own folder, so that the user's files stay untouched; the
    // first start of each (which installs the help texts) is not counted.
    const fs::path folder = fs::temp_directory_path() / ("orbeny-bench-" + std::to_string(getpid()));
    setenv("ORBENY_ROOT", folder.c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");

    std::vector<std::vector<double>> times(std::size(kPrograms));
    for (int round = -1; round < starts; ++round) {
        for (size_t i = 0; i < std::size(kPrograms); ++i) {
            const std::optional<double> ms = TimeFirstWindow(x, build / kPrograms[i].path);
            if (!ms) {
                std::fprintf(stderr, "%s showed no window\n", kPrograms[i].name);
                return 1;
            }
            if (round >= 0) times[i].push_back(*ms);
        }
    }
    fs::remove_all(folder);
    xcb_disconnect(x);

    // The spread: the fastest start and the middle half of the starts.
    const double bare = Quantile(times[0], 0.5);
    std::printf("start to first window, median of %d starts\n", starts);
    std::printf("%-16s %10s %10s %8s %8s %8s\n", "program", "median ms", "min ms", "q1 ms", "q3 ms", "ratio");
    for (size_t i = 0; i < std::size(kPrograms); ++i) {
        const double median = Quantile(times[i], 0.5);
        std::printf("%-16s %10.1f %10.1f %8.1f %8.1f %8.2f\n", kPrograms[i].name, median,
                    *std::min_element(times[i].begin(), times[i].end()), Quantile(times[i], 0.25),
                    Quantile(times[i], 0.75), median / bare);
    }
    return 0;
}
