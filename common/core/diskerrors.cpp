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

}  // namespace orbeny
