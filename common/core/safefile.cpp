#include "common/core/safefile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "common/core/diskerrors.h"

namespace orbeny {
namespace fs = std::filesystem;

namespace {

FileResult Failed(const std::string& what, const fs::path& path, int err) {
    return {false, what + " " + path.string() + ": " + std::strerror(err), err, {}};
}

WriteAccessAnswer& ReplacedAccess() {
    static WriteAccessAnswer answer;
    return answer;
}

// Whether the file name in folder may be written; path is where the links
// led. The effective ids decide, as they do for an open for writing.
int WriteAccess(int folder, const std::string& name, const fs::path& path) {
    if (const WriteAccessAnswer& answer = ReplacedAccess()) return answer(path);
    return ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

bool WriteAll(int fd, const char* p, std::size_t left, off_t at) {
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, left, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies bytes [from, end) of src to the same offsets of dst through a small
// buffer, skipping the holes of a sparse file. Sets errno on failure.
bool CopyRange(int src, int dst, off_t from, off_t end) {
    char buf[65536];
    off_t pos = from;
    while (pos < end) {
        off_t data = ::lseek(src, pos, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO) break;  // only a hole is left
            data = pos;                 // no hole support here: copy it all
        }
        if (data >= end) break;
        off_t hole = ::lseek(src, data, SEEK_HOLE);
        if (hole < 0 || hole > end) hole = end;
        if (hole <= data) hole = end;  // the file changed meanwhile: copy the rest
        for (pos = data; pos < hole;) {
            const auto want = static_cast<std::size_t>(std::min<off_t>(hole - pos, sizeof buf));
            const ssize_t n = ::pread(src, buf, want, pos);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (n == 0) return true;  // cut short meanwhile; the size is set after
            if (!WriteAll(dst, buf, static_cast<std::size_t>(n), pos)) return false;
            pos += n;
        }
    }
    return true;
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now, reporting the error a delayed write may show only here.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Opens a regular file for reading; a pipe or device of that name is refused
// (opened non-blocking, so that it is not waited on, and told by what the
// opened descriptor is, so that nothing can take the file's place between a
// look and the open).
FileResult OpenRegular(const fs::path& path, Fd& fd, struct stat& st) {
    fd.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return Failed("cannot open", path, errno);
    if (::fstat(fd.get(), &st) != 0) return Failed("cannot read", path, errno);
    if (S_ISDIR(st.st_mode)) return {false, path.string() + " is a folder", EISDIR, {}};
    if (!S_ISREG(st.st_mode)) return {false, path.string() + " is not a regular file", kNotRegularFileError, {}};
    return {};
}

// The name of a hidden temporary file beside a file named name in folder:
// "." + name + ".tmp" + 6 random letters, with name cut short where the whole
// would pass the longest name the folder takes, so that a file of a name that
// long can still be written.
std::string TemporaryName(int folder, const std::string& name) {
    constexpr std::string_view suffix = ".tmp";
    constexpr std::size_t kRandom = 6;
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string taken = name;
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);  // -1: no limit, or unknown
    if (longest > 0) {
        const auto most = static_cast<std::size_t>(longest);
        const std::size_t room = most > 1 + suffix.size() + kRandom ? most - 1 - suffix.size() - kRandom : 0;
        if (taken.size() > room) taken.resize(room);
    }
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string tmp = "." + taken + std::string(suffix);
    for (std::size_t i = 0; i < kRandom; ++i) tmp += letters[pick(random)];
    return tmp;
}

// What a walk of a path reached: the folder that holds its last part, by a
// descriptor, and what stands there.
struct Reached {
    Fd folder;              // O_PATH descriptor of the folder
    std::string name;       // the last part's name in it
    fs::path path;          // the path as the links led, for the messages
    bool exists = false;
    bool folderOnly = false;  // the path ends in "/": only a folder can stand there
    struct stat st {};        // what stands at name, not followed, when exists
};

// A link of another user on the way, which is not followed.
FileResult RefusedLink(const std::string& name, const fs::path& at, bool last) {
    return {false, "will not follow " + at.string() + ": the link belongs to another user",
            last ? kLinkOfAnotherUserError : kFolderLinkOfAnotherUserError, name};
}

// Walks path part by part from "/" or the current folder, each part opened
// without following it (O_PATH | O_NOFOLLOW) in the descriptor of the folder
// before it, so that what is judged is what is walked through even while
// others change the folders. A link is followed only when the user or root
// owns it; the last part's link only when followLast. A last part that is
// not there is reached (exists false); any other failure is returned.
FileResult Walk(const fs::path& path, bool followLast, Reached& reached) {
    constexpr int kMostLinks = 40;  // the kernel's own limit
    std::deque<std::string> parts;  // still to walk, the next in front
    bool folderOnly = false;
    // The parts of a path, or of a link's text, put before those left.
    const auto walkNext = [&](const std::string& text) {
        std::vector<std::string> split;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t slash = std::min(text.find('/', at), text.size());
            if (slash > at) split.push_back(text.substr(at, slash - at));
            at = slash + 1;
        }
        if (parts.empty() && !text.empty() && text.back() == '/') folderOnly = true;
        parts.insert(parts.begin(), split.begin(), split.end());
    };
    const std::string& text = path.native();
    if (text.empty()) return Failed("cannot open", path, ENOENT);
    Fd folder(::open(text.front() == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return Failed("cannot open", path, errno);
    fs::path walked = text.front() == '/' ? fs::path("/") : fs::path();
    walkNext(text);
    if (parts.empty()) parts.push_back(".");  // "/" itself
    for (int links = 0;;) {
        const std::string part = parts.front();
        parts.pop_front();
        const bool last = parts.empty();
        const fs::path here = walked / part;
        const auto reach = [&](bool exists, const struct stat& st) {
            reached.folder.reset(folder.release());
            reached.name = part;
            reached.path = here;
            reached.exists = exists;
            reached.folderOnly = folderOnly;
            reached.st = st;
        };
        Fd entry(::openat(folder.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (entry.get() < 0 || ::fstat(entry.get(), &st) != 0) {
            const int err = errno;
            if (!(last && err == ENOENT)) return Failed("cannot open", here, err);
            reach(false, st);
            return {};
        }
        if (S_ISLNK(st.st_mode) && (!last || followLast)) {
            if (st.st_uid != ::geteuid() && st.st_uid != 0) return RefusedLink(part, here, last);
            if (++links > kMostLinks) return Failed("cannot follow", path, ELOOP);
            char to[PATH_MAX];
            const ssize_t n = ::readlinkat(entry.get(), "", to, sizeof to);
            if (n < 0) return Failed("cannot read the link", here, errno);
            if (n == 0) return Failed("cannot follow", here, ENOENT);
            if (static_cast<std::size_t>(n) == sizeof to) return Failed("cannot read the link", here, ENAMETOOLONG);
            const std::string target(to, static_cast<std::size_t>(n));
            if (target.front() == '/') {
                folder.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (folder.get() < 0) return Failed("cannot open", "/", errno);
                walked = "/";
            }
            walkNext(target);
            if (parts.empty()) parts.push_back(".");  // a link to "/"
            continue;
        }
        if (last) {
            reach(true, st);
            return {};
        }
        if (!S_ISDIR(st.st_mode)) return Failed("cannot open", here, ENOTDIR);
        folder.reset(entry.release());
        walked = part == ".." ? walked.parent_path() : part == "." ? walked : here;
    }
}

// Whether others than the folder's owner may make and remove names in it.
bool SharedFolder(int folder) {
    struct stat st {};
    return ::fstat(folder, &st) == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

FileResult Replace(const fs::path& path, std::string_view head, bool keepTail) {
    Reached at;
    if (const FileResult walked = Walk(path, true, at); !walked.ok) return walked;
    const int folder = at.folder.get();
    if (at.folderOnly || at.name == "." || at.name == "..") return Failed("cannot replace", at.path, EISDIR);
    struct stat st = at.st;
    Fd old;
    if (at.exists) {
        // Only a file is replaced: a pipe or a device in its place (a link
        // to /dev/null) is told and left, and so is a folder.
        if (S_ISDIR(st.st_mode)) return Failed("cannot replace", at.path, EISDIR);
        if (!S_ISREG(st.st_mode)) return {false, at.path.string() + " is not a regular file", kNotRegularFileError, {}};
        if (const int err = WriteAccess(folder, at.name, at.path)) return Failed("may not write", at.path, err);
        if (keepTail) {
            // What is read is judged below, whatever stands at the name now.
            old.reset(::openat(folder, at.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (old.get() < 0) return Failed("cannot open", at.path, errno);
            if (::fstat(old.get(), &st) != 0) return Failed("cannot read", at.path, errno);
            if (!S_ISREG(st.st_mode)) return {false, at.path.string() + " is not a regular file", kNotRegularFileError, {}};
        }
        // Another name of the file in a shared folder may be another user's
        // way to one of the user's own files: it is not taken over.
        if (st.st_nlink > 1 && SharedFolder(folder))
            return {false, "will not replace " + at.path.string() + ": the file has other names",
                    kFileWithOtherNamesError, at.name};
    }

    // A file of the user's keeps its owner where the user may set it (the
    // group alone, failing that), and its permissions; root keeps every
    // file's. Any other file is replaced by one made as a new file is made,
    // so that a file another user planted with loose permissions does not
    // pass them on.
    const uid_t saver = ::geteuid();
    const bool keepsOld = at.exists && (st.st_uid == saver || saver == 0);

    const fs::path dir = at.path.parent_path();
    std::string tmp;
    Fd fd;
    for (int tries = 0; fd.get() < 0; ++tries) {
        tmp = TemporaryName(folder, at.name);
        // One that keeps the old file's permissions is the user's alone
        // until it takes them, before anything is written into it.
        fd.reset(::openat(folder, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, keepsOld ? 0600 : 0666));
        if (fd.get() < 0 && (errno != EEXIST || tries == 100)) return Failed("cannot create a file in", dir, errno);
    }
    auto fail = [&](const std::string& what, int err) {
        ::unlinkat(folder, tmp.c_str(), 0);
        return Failed(what, dir / tmp, err);
    };

    // The owner goes first: changing it may clear set-id bits.
    if (keepsOld) {
        struct stat mine {};
        if (::fstat(fd.get(), &mine) == 0 && (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid)) {
            if (::fchown(fd.get(), st.st_uid, st.st_gid) != 0 && mine.st_gid != st.st_gid) {
                [[maybe_unused]] const int regrouped = ::fchown(fd.get(), static_cast<uid_t>(-1), st.st_gid);
            }
        }
        ::fchmod(fd.get(), st.st_mode & 07777);
    }

    if (!WriteAll(fd.get(), head.data(), head.size(), 0)) return fail("cannot write", errno);
    const auto headEnd = static_cast<off_t>(head.size());
    if (old.get() >= 0 && st.st_size > headEnd) {
        if (!CopyRange(old.get(), fd.get(), headEnd, st.st_size)) return fail("cannot write", errno);
        // A hole at the end is not written by the copy.
        if (::ftruncate(fd.get(), st.st_size) != 0) return fail("cannot write", errno);
    }
    if (::fsync(fd.get()) != 0) return fail("cannot flush", errno);
    if (!fd.close()) return fail("cannot close", errno);
    if (::renameat(folder, tmp.c_str(), folder, at.name.c_str()) != 0) {
        const int err = errno;
        ::unlinkat(folder, tmp.c_str(), 0);
        return Failed("cannot replace", at.path, err);
    }

    // Make the rename itself durable; a failure here loses nothing.
    const Fd synced(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (synced.get() >= 0) ::fsync(synced.get());
    return {};
}

}  // namespace

FileResult WriteFileWhole(const fs::path& path, std::string_view bytes) { return Replace(path, bytes, false); }

FileResult WriteFileKeepingTail(const fs::path& path, std::string_view head) { return Replace(path, head, true); }

WriteAccessAnswer ReplaceWriteAccess(WriteAccessAnswer answer)
{
    return std::exchange(ReplacedAccess(), std::move(answer));
}

FileResult ReadFileStart(const fs::path& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    Fd fd;
    struct stat st {};
    if (const FileResult opened = OpenRegular(path, fd, st); !opened.ok) return opened;
    char buf[65536];
    while (out.size() < maxBytes) {
        const ssize_t n = ::read(fd.get(), buf, std::min(sizeof buf, maxBytes - out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            out.clear();
            return Failed("cannot read", path, err);
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return {};
}


FileResult CreateEmptyFile(const fs::path& path) {
    Reached at;
    if (const FileResult walked = Walk(path, false, at); !walked.ok) return walked;
    if (at.exists) return {};
    if (at.folderOnly) return Failed("cannot create", at.path, EISDIR);
    const int fd = ::openat(at.folder.get(), at.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return {};
        return Failed("cannot create", at.path, errno);
    }
    if (::close(fd) != 0) return Failed("cannot close", at.path, errno);
    return {};
}

FileResult EnsureFolderExists(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return {};
    fs::create_directories(dir, ec);
    if (ec) return {false, "cannot create the folder " + dir.string() + ": " + ec.message(), ec.value(), {}};
    if (!fs::is_directory(dir, ec)) return {false, dir.string() + " is not a folder", ENOTDIR, {}};
    return {};
}

FileResult CreateFolderIn(const fs::path& dir) {
    Reached at;
    if (const FileResult walked = Walk(dir, false, at); !walked.ok) return walked;
    if (at.exists) return Failed("cannot create the folder", at.path, EEXIST);
    if (::mkdirat(at.folder.get(), at.name.c_str(), 0777) != 0) return Failed("cannot create the folder", at.path, errno);
    return {};
}

bool IsPlainFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace orbeny
