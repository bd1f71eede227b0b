#include "common/core/diskerrors.h"

#include <cerrno>

namespace orbeny {

namespace fs = std::filesystem;

namespace {

bool Holds(const fs::path& root, const fs::path& folder)
{
    auto part = folder.begin();
    for (const fs::path& rootPart : root) {
        if (rootPart.empty())
            continue;  // the end of a root given with a trailing "/"
        if (part == folder.end() || *part != rootPart)
            return false;
        ++part;
    }
    return true;
}

bool FolderGone(int errorNumber, const ErrorPlace& place)
{
    if (errorNumber != ENOENT)
        return false;
    std::error_code error;
    if (fs::status(place.folder, error).type() != fs::file_type::not_found)
        return false;
    const std::optional<std::size_t> drive = DriveOf(place.folder, place.drives);
    return drive && fs::is_directory(place.drives[*drive], error);
}

}  // namespace

std::string_view DiskErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM: return kDriveUnavailable;
    case EIO: return kDiskNotReady;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    case EROFS: return kDiskWriteProtected;
    default: return {};
    }
}

std::string_view WriteErrorMessage(int errorNumber)
{
    if (errorNumber == EACCES || errorNumber == EPERM) return kNoWritePermission;
    return DiskErrorMessage(errorNumber);
}

std::string_view ReadErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case EISDIR: return kFolderInPlaceOfFile;
    case ENOTDIR: return kFileInPlaceOfFolder;
    case EACCES:
    case EPERM: return kNoOpenPermission;
    default: return DiskErrorMessage(errorNumber);
    }
}

std::string_view FolderErrorMessage(int errorNumber)
{
    if (errorNumber == EEXIST || errorNumber == ENOTDIR) return kFileInPlaceOfFolder;
    return WriteErrorMessage(errorNumber);
}

std::string ReasonLine(std::string_view reason)
{
    return reason.empty() ? std::string() : "\n" + std::string(reason);
}

std::optional<std::size_t> DriveOf(const fs::path& folder, const std::vector<fs::path>& drives)
{
    const fs::path normal = folder.lexically_normal();
    std::optional<std::size_t> drive;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        if (Holds(drives[i], normal) && (!drive || drives[i].native().size() > drives[*drive].native().size()))
            drive = i;
    }
    return drive;
}

std::string_view DiskErrorMessage(int errorNumber, const ErrorPlace& place)
{
    return FolderGone(errorNumber, place) ? kFolderGone : DiskErrorMessage(errorNumber);
}

std::string_view WriteErrorMessage(int errorNumber, const ErrorPlace& place)
{
    return FolderGone(errorNumber, place) ? kFolderGone : WriteErrorMessage(errorNumber);
}

}  // namespace orbeny
