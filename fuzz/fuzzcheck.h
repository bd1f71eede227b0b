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
#include <vector>

#include "common/core/printitems.h"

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

// The bytes as a file that a list names, under a name of the caller's choice
// (the accessories read only ".cbd" lines as saved cabinets): a link of that
// name to a memory file, in a folder of this process's own that goes when the
// process ends.
class ListedFile {
public:
    ListedFile(std::string_view bytes, std::string_view name) : file_(bytes), link_(Folder().path / std::string(name))
    {
        std::error_code error;
        std::filesystem::create_symlink(file_.path(), link_, error);
        Require(!error, "link the listed file");
    }
    ListedFile(const ListedFile&) = delete;
    ListedFile& operator=(const ListedFile&) = delete;
    ~ListedFile()
    {
        std::error_code error;
        std::filesystem::remove(link_, error);
    }
    std::string path() const { return link_.string(); }

private:
    struct OwnFolder {
        std::filesystem::path path = std::filesystem::temp_directory_path() / ("fuzz-" + std::to_string(::getpid()));
        OwnFolder()
        {
            std::error_code error;
            std::filesystem::remove_all(path, error);
            Require(std::filesystem::create_directory(path, error), "make the folder of listed files");
        }
        ~OwnFolder()
        {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };
    static const OwnFolder& Folder()
    {
        static const OwnFolder folder;
        return folder;
    }

    MemoryFile file_;
    std::filesystem::path link_;
};

// A paged printout of a list prints every line unchanged and in order, each
// on a line of its own, begins `pages` pages and ends the document.
inline void RequirePrintsEveryLine(const std::vector<orbeny::PrintItem>& items, const std::vector<std::string>& lines,
                                   std::size_t pages)
{
    using Kind = orbeny::PrintItem::Kind;
    std::size_t printed = 0;
    std::size_t newPages = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        newPages += items[i].kind == Kind::NewPage;
        if (printed < lines.size() && items[i].kind == Kind::Text && items[i].text == lines[printed] &&
            i + 1 < items.size() && items[i + 1].kind == Kind::EndLine)
            ++printed;
    }
    Require(printed == lines.size(), "the printout prints every line of the list in order");
    Require(newPages + 1 == pages, "the printout has its pages");
    Require(!items.empty() && items.back().kind == Kind::EndDoc, "the printout ends the document");
}

}  // namespace fuzzcheck
