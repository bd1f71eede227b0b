#include "paneldoors/core/additionaldoors.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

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

// Takes the lock of an open file when no other open file has it.
bool Lock(int file) { return file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0; }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool SameFile(int a, int b) {
    struct stat sa {}, sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && SameFile(sa, sb);
}

// Every vevora's ADD and leaving, one at a time: the lock of the program
// folder while this lives (or until the program ends), taken without
// waiting.
class DoorsLock {
public:
    DoorsLock() {
        const fs::path root = orbeny::ProgramFolder::Root();
        orbeny::ProgramFolder::EnsureExists(root);
        // Without the folder (one that cannot be opened) there is nothing to
        // lock, and each vevora still holds its own files.
        if (!orbeny::OpenFolder(root, folder_).ok) return;
        int taken;
        while ((taken = ::flock(folder_.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        busy_ = taken != 0 && errno == EWOULDBLOCK;
    }
    // Another holds the lock.
    bool busy() const { return busy_; }

private:
    orbeny::FileDescriptor folder_;
    bool busy_ = false;
};

}  // namespace

TemporaryDoors::~TemporaryDoors() = default;

bool TemporaryDoors::holds(int file) const {
    return std::any_of(held_.begin(), held_.end(),
                       [&](const auto& door) { return SameFile(file, door.second.get()); });
}

AddedDoor TemporaryDoors::add(const AdditionalDoorRecord& d) {
    AddedDoor added;
    const DoorsLock one;
    if (one.busy()) {
        added.busy = true;
        return added;
    }
    const fs::path folder = orbeny::ProgramFolder::TempAdd();
    added.written = orbeny::ProgramFolder::EnsureExists(folder);
    if (!added.written.ok) return added;
    const std::string name = AdditionalDoorFileName(d);
    const fs::path file = orbeny::ProgramFolder::FindFile(folder, name);
    if (orbeny::FileDescriptor existing; orbeny::OpenFileToRead(file, existing).ok && !holds(existing.get()) &&
                                         !Lock(existing.get())) {
        added.refusal = Message("THIS ID IS IN USE BY ANOTHER VEVORA.");
        return added;
    }
    added.written = WriteAdditionalDoor(file, d);
    if (!added.written.ok) return added;
    added.line = file.string();
    // The new file is held in the place of the one it replaced.
    if (orbeny::FileDescriptor written; orbeny::OpenFileToRead(file, written).ok && Lock(written.get()))
        held_[UpperAscii(name)] = std::move(written);
    return added;
}

LeftDoors TemporaryDoors::removeAll() {
    LeftDoors left;
    const DoorsLock one;
    if (one.busy()) {
        left.busy = true;
        return left;
    }
    const fs::path folder = orbeny::ProgramFolder::TempAddIfAny();
    orbeny::FileDescriptor doors;
    std::vector<orbeny::FolderItem> items;
    if (const orbeny::FileResult opened = orbeny::OpenFolder(folder, doors); !opened.ok) {
        if (!opened.refusedName.empty()) left.removed = opened;
    } else if (orbeny::ListFolder(doors, items).ok) {
        for (const orbeny::FolderItem& item : items) {
            // Looked at before it is opened, so that nothing but a file of
            // the user's is ever opened; and after, so that what is deleted
            // is what was judged.
            const char* name = item.name.c_str();
            struct stat st {};
            if (!IsAdditionalDoorFileName(item.name) || ::fstatat(doors.get(), name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
                continue;
            const orbeny::FileDescriptor door(
                ::openat(doors.get(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat opened {};
            if (door.get() < 0 || ::fstat(door.get(), &opened) != 0 || !SameFile(st, opened)) continue;
            // This vevora's own doors, and files no running vevora holds.
            if (holds(door.get()) || Lock(door.get())) ::unlinkat(doors.get(), name, 0);
        }
        orbeny::RemoveEmptyFolder(folder);  // only when nothing else is left in it
    }
    held_.clear();
    return left;
}

std::string AdditionalDoorIdText(std::string_view typed) {
    std::string id = orbeny::KeepAllowedChars(typed, kAdditionalDoorIdChars).substr(0, 8);
    id.resize(8, ' ');
    return id;
}

}  // namespace vevora
