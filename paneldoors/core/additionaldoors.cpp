#include "paneldoors/core/additionaldoors.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/programfolder.h"
#include "common/core/textrules.h"

namespace vevora {

namespace {

bool HasId(const AdditionalDoorRecord& door) { return !orbeny::Trimmed(door.AdditionalDoorId.Raw()).empty(); }

Refusal Message(const char* text) { return {"", text}; }

}  // namespace

std::optional<Refusal> CheckAddAdditionalDoor(const AdditionalDoorRecord& d,
                                              const std::vector<std::string>& listedLines) {
    if (!HasId(d)) return Message("MUST HAVE AN ID TO ADD.");
    if (d.AdditionalDoorCount < 0 || d.AdditionalFrontCount < 0)
        return Message("THE NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE.");
    if (d.AdditionalDoorCount <= 0 && d.AdditionalFrontCount <= 0)
        return Message("NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO.");
    if (d.AdditionalDoorCount > 0 && !(d.AdditionalDoorHeight > 0 && d.AdditionalDoorWidth > 0))
        return Message("DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO.");
    if (d.AdditionalFrontCount > 0 && !(d.AdditionalFrontHeight > 0 && d.AdditionalFrontWidth > 0))
        return Message("FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO.");
    const std::string fileName = UpperAscii(AdditionalDoorFileName(d));
    for (const std::string& line : listedLines) {
        if (UpperAscii(std::filesystem::path(orbeny::Trimmed(line)).filename().string()) == fileName)
            return Message("THIS ID IS ALREADY IN THE LIST.");
    }
    return std::nullopt;
}

std::optional<Refusal> CheckSaveAdditionalDoor(const AdditionalDoorRecord& d) {
    if (!HasId(d)) return Message("MUST HAVE AN ID TO SAVE.");
    return std::nullopt;
}

namespace {

namespace fs = std::filesystem;

bool IsDoorFile(const fs::path& path) { return UpperAscii(path.extension().string()) == kAdditionalDoorExtension; }

// An open file, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    // Takes the file's lock when no other open file has it.
    bool lock() const { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

private:
    int fd_;
};

bool SameFile(int a, int b) {
    struct stat sa {}, sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Every vevora's ADD and leaving, one at a time: the lock of the program
// folder, released when it goes (or when the program ends).
class DoorsLock {
public:
    DoorsLock() : folder_([] {
        const fs::path root = orbeny::ProgramFolder::Root();
        orbeny::ProgramFolder::EnsureExists(root);
        return root;
    }()) {
        // Without the lock (a folder that cannot be opened) each vevora still
        // holds its own files.
        while (folder_.get() >= 0 && ::flock(folder_.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }

private:
    OpenFile folder_;
};

}  // namespace

TemporaryDoors::~TemporaryDoors() { release(); }

void TemporaryDoors::release() {
    for (const auto& [name, fd] : held_) ::close(fd);
    held_.clear();
}

bool TemporaryDoors::holds(int file) const {
    return std::any_of(held_.begin(), held_.end(), [&](const auto& door) { return SameFile(file, door.second); });
}

AddedDoor TemporaryDoors::add(const AdditionalDoorRecord& d) {
    const DoorsLock one;
    const fs::path folder = orbeny::ProgramFolder::TempAdd();
    AddedDoor added;
    added.written = orbeny::ProgramFolder::EnsureExists(folder);
    if (!added.written.ok) return added;
    const std::string name = AdditionalDoorFileName(d);
    const fs::path file = orbeny::ProgramFolder::FindFile(folder, name);
    if (const OpenFile existing(file); existing.get() >= 0 && !holds(existing.get()) && !existing.lock()) {
        added.refusal = Message("THIS ID IS IN USE BY ANOTHER VEVORA.");
        return added;
    }
    added.written = WriteAdditionalDoor(file, d);
    if (!added.written.ok) return added;
    added.line = file.string();
    // The new file is held in the place of the one it replaced.
    if (OpenFile written(file); written.lock()) {
        int& held = held_.try_emplace(UpperAscii(name), -1).first->second;
        if (held >= 0) ::close(held);
        held = written.release();
    }
    return added;
}

void TemporaryDoors::removeAll() {
    const DoorsLock one;
    const fs::path folder = orbeny::ProgramFolder::TempAddIfAny();
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code ignored;
            if (!it->is_regular_file(ignored) || !IsDoorFile(it->path())) continue;
            // This vevora's own doors, and files no running vevora holds.
            if (const OpenFile door(it->path()); holds(door.get()) || door.lock()) fs::remove(it->path(), ignored);
        }
        fs::remove(folder, error);  // only when nothing else is left in it
    }
    release();
}

std::string AdditionalDoorIdText(std::string_view typed) {
    std::string id = orbeny::KeepAllowedChars(typed, kAdditionalDoorIdChars).substr(0, 8);
    id.resize(8, ' ');
    return id;
}

}  // namespace vevora
