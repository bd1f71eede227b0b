#include "common/core/safefile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "common/core/diskerrors.h"

namespace orbeny {
namespace fs = std::filesystem;

namespace {

FileResult Failed(const std::string& what, const fs::path& path, int err) {
    return {false, what + " " + path.string() + ": " + std::strerror(err), err};
}

WriteAccessAnswer& ReplacedAccess() {
    static WriteAccessAnswer answer;
    return answer;
}

// The effective ids decide, as they do for an open for writing.
int WriteAccess(const fs::path& path) {
    if (const WriteAccessAnswer& answer = ReplacedAccess()) return answer(path);
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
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
// look and the open). flags are added to the open's.
FileResult OpenRegular(const fs::path& path, Fd& fd, struct stat& st, int flags = 0) {
    fd.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags));
    if (fd.get() < 0) return Failed("cannot open", path, errno);
    if (::fstat(fd.get(), &st) != 0) return Failed("cannot read", path, errno);
    if (S_ISDIR(st.st_mode)) return {false, path.string() + " is a folder", EISDIR};
    if (!S_ISREG(st.st_mode)) return {false, path.string() + " is not a regular file", kNotRegularFileError};
    return {};
}

// The hidden temporary file beside a file named name in dir, for mkostemp:
// "." + name + ".tmpXXXXXX", with name cut short where the whole would pass
// the longest name the folder takes, so that a file of a name that long can
// still be written.
std::string TemporaryNameTemplate(const fs::path& dir, const std::string& name) {
    constexpr std::string_view suffix = ".tmpXXXXXX";
    std::string taken = name;
    const long longest = ::pathconf(dir.c_str(), _PC_NAME_MAX);  // -1: no limit, or unknown
    if (longest > 0) {
        const auto most = static_cast<std::size_t>(longest);
        const std::size_t room = most > 1 + suffix.size() ? most - 1 - suffix.size() : 0;
        if (taken.size() > room) taken.resize(room);
    }
    return (dir / ("." + taken + std::string(suffix))).string();
}

// The kernel's rule for links in sticky folders (fs.protected_symlinks),
// kept for every folder that others may write, sticky or not: a link there
// is followed only when it is the saver's own or the folder owner's. So a
// link another user planted in a shared jobs folder cannot make a save
// replace a file of the saver's elsewhere.
bool MayFollow(const struct stat& link, const struct stat& folder) {
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
    return link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The folder a path's last part lies in, for opening.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The file a save of path replaces: path itself, or the end of the chain of
// links it starts. Each link is judged and read through one descriptor of
// the link itself (O_PATH | O_NOFOLLOW), opened in a descriptor of the
// folder whose owner and mode are judged, so the link followed is the link
// judged even while others change the folder. The end is then replaced by a
// rename, which never follows a link, so one put in its place after this
// cannot lead the save elsewhere. exists and st tell what stands at the end;
// where it cannot be looked at (no folder, no search permission), the steps
// after tell why.
FileResult ResolveLinks(const fs::path& path, fs::path& target, bool& exists, struct stat& st) {
    constexpr int kMostLinks = 40;  // the kernel's own limit
    target = path;
    Fd folder(::open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int links = 0;; ++links) {
        exists = false;
        const fs::path name = target.filename();
        if (folder.get() < 0 || name.empty() || name == "." || name == "..") return {};
        const Fd entry(::openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() < 0 || ::fstat(entry.get(), &st) != 0) return {};
        exists = true;
        if (!S_ISLNK(st.st_mode)) return {};
        if (links == kMostLinks) return Failed("cannot follow", path, ELOOP);
        struct stat folderStat {};
        if (::fstat(folder.get(), &folderStat) != 0) return Failed("cannot look into", FolderOf(target), errno);
        if (!MayFollow(st, folderStat))
            return {false, "will not follow " + target.string() + ": the link belongs to another user",
                    kLinkOfAnotherUserError};
        char to[PATH_MAX];
        const ssize_t n = ::readlinkat(entry.get(), "", to, sizeof to);
        if (n < 0) return Failed("cannot read the link", target, errno);
        if (static_cast<std::size_t>(n) == sizeof to) return Failed("cannot read the link", target, ENAMETOOLONG);
        const fs::path next(std::string(to, static_cast<std::size_t>(n)));
        folder.reset(::openat(folder.get(), FolderOf(next).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

FileResult Replace(const fs::path& path, std::string_view head, bool keepTail) {
    // Replace the file a link points to, not the link itself.
    fs::path target;
    bool exists = false;
    struct stat st {};
    if (const FileResult resolved = ResolveLinks(path, target, exists, st); !resolved.ok) return resolved;
    if (exists) {
        // Only a file is replaced: a pipe or a device in its place (a link
        // to /dev/null) is told and left, and so is a folder.
        if (S_ISDIR(st.st_mode)) return Failed("cannot replace", target, EISDIR);
        if (!S_ISREG(st.st_mode)) return {false, target.string() + " is not a regular file", kNotRegularFileError};
        if (const int err = WriteAccess(target)) return Failed("may not write", target, err);
    }
    Fd old;
    if (exists && keepTail) {
        // Not through a link put there since it was looked at.
        const FileResult opened = OpenRegular(target, old, st, O_NOFOLLOW);
        if (!opened.ok) return opened;
    }

    const fs::path dir = FolderOf(target);
    std::string tmpl = TemporaryNameTemplate(dir, target.filename().string());
    Fd fd(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (fd.get() < 0) return Failed("cannot create a file in", dir, errno);
    const fs::path tmp = tmpl;
    auto fail = [&](const std::string& what, int err) {
        ::unlink(tmp.c_str());
        return Failed(what, tmp, err);
    };

    // An existing file keeps its owner where the user may set it (the group
    // alone, failing that), and its permissions; a new one gets the usual
    // ones. The owner goes first: changing it may clear set-id bits.
    mode_t mode = 0666;
    if (exists) {
        struct stat mine {};
        if (::fstat(fd.get(), &mine) == 0 && (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid)) {
            if (::fchown(fd.get(), st.st_uid, st.st_gid) != 0 && mine.st_gid != st.st_gid)
                (void)::fchown(fd.get(), static_cast<uid_t>(-1), st.st_gid);
        }
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd.get(), mode);

    if (!WriteAll(fd.get(), head.data(), head.size(), 0)) return fail("cannot write", errno);
    const auto headEnd = static_cast<off_t>(head.size());
    if (old.get() >= 0 && st.st_size > headEnd) {
        if (!CopyRange(old.get(), fd.get(), headEnd, st.st_size)) return fail("cannot write", errno);
        // A hole at the end is not written by the copy.
        if (::ftruncate(fd.get(), st.st_size) != 0) return fail("cannot write", errno);
    }
    if (::fsync(fd.get()) != 0) return fail("cannot flush", errno);
    if (!fd.close()) return fail("cannot close", errno);
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return Failed("cannot replace", target, err);
    }

    // Make the rename itself durable; a failure here loses nothing.
    const Fd dfd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dfd.get() >= 0) ::fsync(dfd.get());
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
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return {};
        return Failed("cannot create", path, errno);
    }
    if (::close(fd) != 0) return Failed("cannot close", path, errno);
    return {};
}

FileResult EnsureFolderExists(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return {};
    fs::create_directories(dir, ec);
    if (ec) return {false, "cannot create the folder " + dir.string() + ": " + ec.message(), ec.value()};
    if (!fs::is_directory(dir, ec)) return {false, dir.string() + " is not a folder", ENOTDIR};
    return {};
}

FileResult CreateFolderIn(const fs::path& dir) {
    if (::mkdir(dir.c_str(), 0777) != 0) return Failed("cannot create the folder", dir, errno);
    return {};
}

bool IsPlainFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace orbeny
