#include "common/core/safefile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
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

using Fd = FileDescriptor;

// Closes now, reporting the error a delayed write may show only here.
bool CloseNow(Fd& fd) { return ::close(fd.release()) == 0; }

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

// Whether others than a folder's owner may make and remove names in it.
bool OthersMayWrite(const struct stat& folder) { return (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

bool SharedFolder(int folder) {
    struct stat st {};
    return ::fstat(folder, &st) == 0 && OthersMayWrite(st);
}

// Why the link name, st, that stands in folder may not be followed, or
// nothing when it may. Its owner says who made it: another user's never.
// Where others may make and remove names and no sticky bit stops them from
// moving another's, anyone of them may have put even the user's own link or
// root's at that name: none is followed there.
std::optional<FileResult> LinkRefusal(int folder, const std::string& name, const struct stat& st, const fs::path& at,
                                      bool file) {
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
        return FileResult{false, "will not follow " + at.string() + ": the link belongs to another user",
                          file ? kLinkOfAnotherUserError : kFolderLinkOfAnotherUserError, name};
    struct stat held {};
    if (::fstat(folder, &held) != 0) return Failed("cannot look at the folder of", at, errno);
    if (OthersMayWrite(held) && (held.st_mode & S_ISVTX) == 0)
        return FileResult{false, "will not follow " + at.string() + ": the link is in a folder others may change",
                          file ? kLinkInSharedFolderError : kFolderLinkInSharedFolderError, name};
    return std::nullopt;
}

// How far a walk goes: to a link at the end, not followed; through it to a
// file, or to a folder; or through, making every folder that is missing on
// the way and at the end.
enum class Walking { ToLink, ToFile, ToFolder, MakingFolders };

// Walks path part by part from "/" or the current folder, each part opened
// without following it (O_PATH | O_NOFOLLOW) in the descriptor of the folder
// before it, so that what is judged is what is walked through even while
// others change the folders. A link is followed only as LinkRefusal allows.
// A last part that is not there is reached (exists false); any other failure
// is returned.
FileResult Walk(const fs::path& path, Walking walking, Reached& reached) {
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
        const auto open = [&] { return Fd(::openat(folder.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)); };
        Fd entry = open();
        if (entry.get() < 0 && errno == ENOENT && walking == Walking::MakingFolders) {
            // Made in the folder walked to; one made by another meanwhile is
            // judged as anything found there.
            if (::mkdirat(folder.get(), part.c_str(), 0777) != 0 && errno != EEXIST)
                return Failed("cannot create the folder", here, errno);
            entry = open();
        }
        struct stat st {};
        if (entry.get() < 0 || ::fstat(entry.get(), &st) != 0) {
            const int err = errno;
            if (!(last && err == ENOENT)) return Failed("cannot open", here, err);
            reach(false, st);
            return {};
        }
        if (S_ISLNK(st.st_mode) && (!last || walking != Walking::ToLink)) {
            const bool file = last && walking == Walking::ToFile;
            if (std::optional<FileResult> refused = LinkRefusal(folder.get(), part, st, here, file))
                return std::move(*refused);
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

// The rename the writers end with.
RenameStep& ReplacedRename() {
    static RenameStep step;
    return step;
}

int Rename(int folder, const char* from, const char* to) {
    if (const RenameStep& step = ReplacedRename()) return step(folder, from, to);
    return ::renameat(folder, from, folder, to);
}

// beforeRename, when set, is asked once the temporary file is whole: a
// failure it returns is the write's, and nothing is renamed.
FileResult Replace(const fs::path& path, std::string_view head, bool keepTail,
                   const std::function<FileResult()>& beforeRename = {}) {
    Reached at;
    if (const FileResult walked = Walk(path, Walking::ToFile, at); !walked.ok) return walked;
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
            if (S_ISDIR(st.st_mode)) return Failed("cannot replace", at.path, EISDIR);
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
    // file's but one that another user left for anyone to write. Any other
    // file is replaced by one made as a new file is made, so that a file
    // another user planted with loose permissions does not pass them on.
    const uid_t saver = ::geteuid();
    const bool keepsOld = at.exists && (st.st_uid == saver || (saver == 0 && (st.st_mode & S_IWOTH) == 0));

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
    struct stat written {};
    if (::fstat(fd.get(), &written) != 0) return fail("cannot read", errno);
    if (!CloseNow(fd)) return fail("cannot close", errno);
    if (beforeRename) {
        if (FileResult held = beforeRename(); !held.ok) {
            ::unlinkat(folder, tmp.c_str(), 0);
            return held;
        }
    }
    if (Rename(folder, tmp.c_str(), at.name.c_str()) != 0) {
        const int err = errno;
        ::unlinkat(folder, tmp.c_str(), 0);
        return Failed("cannot replace", at.path, err);
    }
    // Where others may change the folder, one of them may have put a file
    // of their own at the name at once: the save is not done then.
    struct stat saved {};
    if (::fstatat(folder, at.name.c_str(), &saved, AT_SYMLINK_NOFOLLOW) != 0 || saved.st_dev != written.st_dev ||
        saved.st_ino != written.st_ino)
        return {false, "another file took the place of " + at.path.string() + " as it was saved",
                kFileReplacedMeanwhileError, at.name};

    // Make the rename itself durable; a failure here loses nothing.
    const Fd synced(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (synced.get() >= 0) ::fsync(synced.get());
    return {};
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
}

FileDescriptor::~FileDescriptor() { reset(); }

int FileDescriptor::release() { return std::exchange(fd_, -1); }

void FileDescriptor::reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

FileResult WriteFileWhole(const fs::path& path, std::string_view bytes) { return Replace(path, bytes, false); }

FileResult WriteFileKeepingTail(const fs::path& path, std::string_view head) { return Replace(path, head, true); }

namespace {

// Files i on, each renamed only once those after it are.
FileResult WriteFrom(std::span<const FileToWrite> files, std::size_t i, const std::function<FileResult()>& ready,
                     std::size_t& failed) {
    if (i == files.size()) {
        failed = i;
        return ready ? ready() : FileResult{};
    }
    std::optional<bool> restOk;
    const FileResult written = Replace(files[i].path, files[i].bytes, false, [&] {
        FileResult rest = WriteFrom(files, i + 1, ready, failed);
        restOk = rest.ok;
        return rest;
    });
    if (!written.ok && restOk.value_or(true)) failed = i;
    return written;
}

}  // namespace

FilesWritten WriteFilesTogether(std::span<const FileToWrite> files, const std::function<FileResult()>& ready) {
    FilesWritten written;
    written.result = WriteFrom(files, 0, ready, written.failed);
    return written;
}

WriteAccessAnswer ReplaceWriteAccess(WriteAccessAnswer answer)
{
    return std::exchange(ReplacedAccess(), std::move(answer));
}

RenameStep ReplaceRename(RenameStep step) { return std::exchange(ReplacedRename(), std::move(step)); }

namespace {

// A folder, or anything but a file, is refused as what it is.
FileResult NotAFile(const fs::path& path, const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return {false, path.string() + " is a folder", EISDIR, {}};
    return {false, path.string() + " is not a regular file", kNotRegularFileError, {}};
}

}  // namespace

FileResult OpenFileToRead(const fs::path& path, FileDescriptor& file) {
    Reached at;
    if (const FileResult walked = Walk(path, Walking::ToFile, at); !walked.ok) return walked;
    if (!at.exists) return Failed("cannot open", at.path, ENOENT);
    // Looked at before it is opened, so that a device is never opened; and
    // after, so that what is read is what was looked at.
    if (!S_ISREG(at.st.st_mode)) return NotAFile(at.path, at.st);
    if (at.folderOnly) return Failed("cannot open", at.path, ENOTDIR);
    file.reset(::openat(at.folder.get(), at.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return Failed("cannot open", at.path, errno);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) return Failed("cannot read", at.path, errno);
    if (!S_ISREG(st.st_mode)) {
        file.reset();
        return NotAFile(at.path, st);
    }
    return {};
}

FileResult ReadFileStart(const fs::path& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    Fd fd;
    if (const FileResult opened = OpenFileToRead(path, fd); !opened.ok) return opened;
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

FileResult OpenFolder(const fs::path& dir, FileDescriptor& folder) {
    Reached at;
    if (const FileResult walked = Walk(dir, Walking::ToFolder, at); !walked.ok) return walked;
    if (!at.exists) return Failed("cannot open", at.path, ENOENT);
    if (!S_ISDIR(at.st.st_mode)) return Failed("cannot open", at.path, ENOTDIR);
    folder.reset(::openat(at.folder.get(), at.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) return Failed("cannot open", at.path, errno);
    return {};
}

FileResult ListFolder(const FileDescriptor& folder, std::vector<FolderItem>& items) {
    items.clear();
    // A listing of its own: the folder's descriptor is the caller's still.
    Fd own(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (own.get() < 0) return {false, std::string("cannot read a folder: ") + std::strerror(errno), errno, {}};
    DIR* const names = ::fdopendir(own.get());
    if (!names) return {false, std::string("cannot read a folder: ") + std::strerror(errno), errno, {}};
    const int fd = own.release();  // the listing's now
    for (;;) {
        errno = 0;
        const struct dirent* entry = ::readdir(names);
        if (!entry) break;
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        fs::file_type type = fs::file_type::unknown;
        struct stat st {};
        if (entry->d_type == DT_DIR) type = fs::file_type::directory;
        else if (entry->d_type == DT_REG) type = fs::file_type::regular;
        else if (::fstatat(fd, name.c_str(), &st, 0) == 0)
            type = S_ISDIR(st.st_mode) ? fs::file_type::directory
                   : S_ISREG(st.st_mode) ? fs::file_type::regular
                                         : fs::file_type::unknown;
        items.push_back({name, type});
    }
    const int err = errno;
    ::closedir(names);
    if (err != 0) {
        items.clear();
        return {false, std::string("cannot read a folder: ") + std::strerror(err), err, {}};
    }
    return {};
}

FileResult ListFolder(const fs::path& dir, std::vector<FolderItem>& items) {
    items.clear();
    Fd folder;
    if (const FileResult opened = OpenFolder(dir, folder); !opened.ok) return opened;
    return ListFolder(folder, items);
}

FileResult TypeAt(const fs::path& path, fs::file_type& type) {
    Reached at;
    if (const FileResult walked = Walk(path, Walking::ToFile, at); !walked.ok) return walked;
    type = !at.exists ? fs::file_type::not_found
           : S_ISREG(at.st.st_mode) ? fs::file_type::regular
           : S_ISDIR(at.st.st_mode) ? fs::file_type::directory
                                    : fs::file_type::unknown;
    return {};
}

FileResult CreateEmptyFile(const fs::path& path) {
    Reached at;
    if (const FileResult walked = Walk(path, Walking::ToLink, at); !walked.ok) return walked;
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
    Reached at;
    if (const FileResult walked = Walk(dir, Walking::MakingFolders, at); !walked.ok) return walked;
    if (!at.exists) return Failed("cannot create the folder", at.path, ENOENT);
    if (!S_ISDIR(at.st.st_mode)) return Failed("cannot create the folder", at.path, ENOTDIR);
    return {};
}

FileResult CreateFolderIn(const fs::path& dir) {
    Reached at;
    if (const FileResult walked = Walk(dir, Walking::ToLink, at); !walked.ok) return walked;
    if (at.exists) return Failed("cannot create the folder", at.path, EEXIST);
    if (::mkdirat(at.folder.get(), at.name.c_str(), 0777) != 0) return Failed("cannot create the folder", at.path, errno);
    return {};
}

FileResult RemoveEmptyFolder(const fs::path& dir) {
    Reached at;
    if (const FileResult walked = Walk(dir, Walking::ToLink, at); !walked.ok) return walked;
    if (::unlinkat(at.folder.get(), at.name.c_str(), AT_REMOVEDIR) != 0) return Failed("cannot remove", at.path, errno);
    return {};
}

bool IsPlainFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace orbeny
