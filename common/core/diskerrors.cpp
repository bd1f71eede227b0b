#include "common/core/diskerrors.h"

#include <cerrno>

namespace orbeny {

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

}  // namespace orbeny
