// Loaded into cutsheets by a test (LD_PRELOAD) to send it a signal while it
// writes, at a moment the test names: the signal CUTSHEETS_TEST_SIGNAL (its
// number) comes as the temporary file of the CUTSHEETS_TEST_SIGNAL_AT-th
// output (from 1) is flushed, its bytes all written and the file not yet
// renamed.
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

// Whether the file open as fd is the hidden temporary file of an output.
bool IsTemporaryOutput(int fd)
{
    char path[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    if (n <= 0)
        return false;
    const std::string name = std::string(path, static_cast<std::size_t>(n));
    const std::string last = name.substr(name.rfind('/') + 1);
    return last.starts_with('.') && last.find(".tmp") != std::string::npos;
}

}  // namespace

extern "C" int fsync(int fd)
{
    static int flushed = 0;
    const char* signal = std::getenv("CUTSHEETS_TEST_SIGNAL");
    const char* at = std::getenv("CUTSHEETS_TEST_SIGNAL_AT");
    if (signal && at && IsTemporaryOutput(fd) && ++flushed == std::atoi(at))
        std::raise(std::atoi(signal));
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return next(fd);
}
