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

}  // namespace orbeny
