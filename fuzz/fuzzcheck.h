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
#include <fcntl.h>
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

// A folder of this process's own that goes when the process ends: in the
// memory file system /dev/shm where there is one, so that a run touches no
// disk.
class OwnFolder {
public:
    static const std::filesystem::path& Path()
    {
        static const OwnFolder folder;
        return folder.path_;
    }

private:
    OwnFolder()
    {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        path_ = (std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path()) /
                ("fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_, error);
        Require(std::filesystem::create_directory(path_, error), "make the folder of the files");
    }
    ~OwnFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    std::filesystem::path path_;
};

// The bytes as a file that readers open by its path, in the process's own
// folder, under a name of its own.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes) : path_(OwnFolder::Path() / ("file" + std::to_string(++made_)))
    {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        Require(fd >= 0, "make the file");
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            Require(n > 0, "write to the file");
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { ::unlink(path_.c_str()); }
    const std::filesystem::path& path() const { return path_; }

private:
    static inline unsigned long made_ = 0;
    std::filesystem::path path_;
};

// The bytes as a file that a list names, under a name of the caller's choice
// (the accessories read only ".cbd" lines as saved cabinets): a link of that
// name to a file of its own.
class ListedFile {
public:
    ListedFile(std::string_view bytes, std::string_view name) : file_(bytes), link_(OwnFolder::Path() / std::string(name))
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
