#include "common/core/safefile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbeny {
namespace fs = std::filesystem;

namespace {

FileResult Failed(const std::string& what, const fs::path& path, int err) {
    return {false, what + " " + path.string() + ": " + std::strerror(err), err};
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileResult WriteFileWhole(const fs::path& path, std::string_view bytes) {
    // Replace the file a link points to, not the link itself.
    fs::path target = path;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) target = resolved;
    }

    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmpl = (dir / ("." + target.filename().string() + ".tmpXXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return Failed("cannot create a file in", dir, errno);
    const fs::path tmp = tmpl;

    auto fail = [&](FileResult failure) {
        ::unlink(tmp.c_str());
        return failure;
    };

    // An existing file keeps its permissions; a new one gets the usual ones.
    struct stat st {};
    mode_t mode = 0666;
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);

    if (!WriteAll(fd, bytes)) {
        const int err = errno;
        ::close(fd);
        return fail(Failed("cannot write", tmp, err));
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(Failed("cannot flush", tmp, err));
    }
    if (::close(fd) != 0) return fail(Failed("cannot close", tmp, errno));
    if (::rename(tmp.c_str(), target.c_str()) != 0)
        return fail(Failed("cannot replace", target, errno));

    // Make the rename itself durable; a failure here loses nothing.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

FileResult ReadFileStart(const fs::path& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    // Non-blocking, so that a pipe or device of that name is refused below
    // instead of waiting for a writer; regular files read the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Failed("cannot open", path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return Failed("cannot read", path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return {false, path.string() + " is not a file"};
    }
    char buf[65536];
    while (out.size() < maxBytes) {
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, maxBytes - out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            out.clear();
            return Failed("cannot read", path, err);
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return {};
}

FileResult ReadFileWhole(const fs::path& path, std::string& out) {
    return ReadFileStart(path, std::numeric_limits<std::size_t>::max(), out);
}

std::optional<std::string> ReadFileWhole(const fs::path& path) {
    std::string data;
    if (!ReadFileWhole(path, data).ok) return std::nullopt;
    return data;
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

bool IsPlainFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace orbeny
