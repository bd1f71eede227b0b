#pragma once
// The messages the accessories show when a drive or a disk fails them, and
// the system errors each one stands for.

#include <string_view>

namespace orbeny {

inline constexpr std::string_view kDriveUnavailable = "THE DRIVE IS UNAVAILABLE.";
inline constexpr std::string_view kDiskNotReady = "DISK NOT READY. CHECK DISK, THEN TRY AGAIN.";
inline constexpr std::string_view kDiskFull = "THE DISK IS FULL.";
inline constexpr std::string_view kDiskWriteProtected = "THE DISK IS WRITE PROTECTED.";

inline constexpr std::string_view kNoWritePermission = "YOU DO NOT HAVE PERMISSION TO WRITE THERE.";

// The message for a system error number (errno): a vanished mount (ENOENT,
// ENODEV, ENXIO, ENOMEDIUM) is unavailable, EIO not ready, ENOSPC and EDQUOT
// full, EROFS write-protected. Empty for every other error, which the
// drive lists pass over.
std::string_view DiskErrorMessage(int errorNumber);

// Why a file or folder could not be written: DiskErrorMessage, and for a
// write the user is not allowed (EACCES, EPERM) kNoWritePermission. Empty for
// every other error.
std::string_view WriteErrorMessage(int errorNumber);

}  // namespace orbeny
