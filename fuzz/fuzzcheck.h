#pragma once
// What a fuzz target demands of the code it calls, beyond not crashing: a
// broken demand aborts, so that libFuzzer keeps the input that broke it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzzcheck {

inline void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A record read from the input writes back as it was read: its encoding
// equals the input's first N bytes, zeros after a short input's end.
template <std::size_t N>
void RequireWritesBack(std::string_view input, const std::array<std::uint8_t, N>& encoded)
{
    std::string first(input.substr(0, N));
    first.resize(N, '\0');
    Require(std::equal(encoded.begin(), encoded.end(), first.begin(),
                       [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }),
            "the record writes back as it was read");
}

// The bytes as a file that readers open by its path, held in memory so that
// a run touches no disk.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes) : fd_(::memfd_create("fuzz", MFD_CLOEXEC))
    {
        Require(fd_ >= 0, "memfd_create");
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            Require(n > 0, "write to the memory file");
            done += static_cast<std::size_t>(n);
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { ::close(fd_); }
    std::filesystem::path path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

}  // namespace fuzzcheck
