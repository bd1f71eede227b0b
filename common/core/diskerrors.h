#pragma once
// The messages the programs show when a drive, a disk or a folder fails
// them, and the system errors each one stands for.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbeny {

struct FileResult;

inline constexpr std::string_view kDriveUnavailable = "THE DRIVE IS UNAVAILABLE.";
inline constexpr std::string_view kDiskNotReady = "DISK NOT READY. CHECK DISK, THEN TRY AGAIN.";
inline constexpr std::string_view kDiskFull = "THE DISK IS FULL.";
inline constexpr std::string_view kDiskWriteProtected = "THE DISK IS WRITE PROTECTED.";
inline constexpr std::string_view kFolderGone = "THE FOLDER NO LONGER EXISTS.";

inline constexpr std::string_view kNoWritePermission = "YOU DO NOT HAVE PERMISSION TO WRITE THERE.";
inline constexpr std::string_view kNoOpenPermission = "YOU DO NOT HAVE PERMISSION TO OPEN IT.";
inline constexpr std::string_view kFolderInPlaceOfFile = "THERE IS A FOLDER WHERE THE FILE SHOULD BE.";
inline constexpr std::string_view kFileInPlaceOfFolder = "THERE IS A FILE WHERE A FOLDER SHOULD BE.";
inline constexpr std::string_view kNotAnOrdinaryFile = "IT IS NOT AN ORDINARY FILE.";
inline constexpr std::string_view kFileGone = "THE FILE NO LONGER EXISTS.";
inline constexpr std::string_view kLinkToNothing = "IT IS A LINK TO A FILE THAT DOES NOT EXIST.";

// The error numbers a file step gives (FileResult::errorNumber, safefile.h)
// where no system error says what happened; below 0, so that none is ever
// taken for a system error (they are all above 0).
// What stands at the name is neither a file nor a folder (a pipe, a device,
// a socket, or a link to one).
inline constexpr int kNotRegularFileError = -1;
// A step did not follow a symbolic link of another user (WriteFileWhole):
// at the file's own name, or where a link led it,
inline constexpr int kLinkOfAnotherUserError = -2;
// or in the place of a folder on its way.
inline constexpr int kFolderLinkOfAnotherUserError = -3;
// A write did not take over a file that has other names (hard links) in a
// folder others may write.
inline constexpr int kFileWithOtherNamesError = -4;
// A step did not follow a link (the user's own or root's too) that stands in
// a folder others may write and that has no sticky bit: at the file's own
// name, or where a link led it,
inline constexpr int kLinkInSharedFolderError = -5;
// or in the place of a folder on its way.
inline constexpr int kFolderLinkInSharedFolderError = -6;
// A saved file was no longer at its name once it was renamed there: another
// file was put in its place.
inline constexpr int kFileReplacedMeanwhileError = -7;

// The message for a system error number (errno): a vanished mount (ENOENT,
// ENODEV, ENXIO, ENOMEDIUM) is unavailable, EIO not ready, ENOSPC and EDQUOT
// full, EROFS write-protected. Empty for every other error, which the
// drive lists pass over.
std::string_view DiskErrorMessage(int errorNumber);

// The reasons below name what stands in the way where the suite has a text
// for it (kNotAnOrdinaryFile for kNotRegularFileError), and give the system's
// own description (in capitals, as the suite's texts are) for any other
// error: a failed step is never told without why. Empty only for no error (0).

// Why a file or folder could not be written: no permission (EACCES, EPERM), a
// folder in the file's place (EISDIR), a file in the place of a folder
// (ENOTDIR, EEXIST), a part of the path the write refused (RefusedPartMessage),
// else DiskErrorMessage.
std::string WriteErrorMessage(int errorNumber);
// The same, with the part the write refused named.
std::string WriteErrorMessage(const FileResult& failed);

// Which part of its path a step refused, and why: "THE FOLDER SMITH IS A
// LINK THAT BELONGS TO ANOTHER USER.", "THE FILE B1.cbd IS A LINK IN A SHARED
// FOLDER.", "THE FILE B1.cbd HAS OTHER NAMES IN A SHARED FOLDER.", "THE FILE
// B1.cbd WAS REPLACED BY ANOTHER AS IT WAS SAVED." (the name as it is shown,
// filenames.h); without a name, the part as "THE FILE" or "A FOLDER ON ITS
// PATH". Empty for any other error.
std::string RefusedPartMessage(int errorNumber, std::string_view name);

// Why a file could not be read, or made where a missing one is made empty:
// a folder in its place (EISDIR), a file in the place of one of its folders
// (ENOTDIR), no permission (EACCES, EPERM), else DiskErrorMessage.
std::string ReadErrorMessage(int errorNumber);
// The same for the file at path: one that is not there (ENOENT) while its
// folder is, kFileGone, or kLinkToNothing where a link stands at its name.
std::string ReadErrorMessage(int errorNumber, const std::filesystem::path& file);
// Either, with the part the read refused named.
std::string ReadErrorMessage(const FileResult& failed);
std::string ReadErrorMessage(const FileResult& failed, const std::filesystem::path& file);

// Why a folder could not be made: a file in its place or in the place of one
// of its parents (EEXIST, ENOTDIR), else WriteErrorMessage.
std::string FolderErrorMessage(int errorNumber);
// The same, with the part the walk refused named.
std::string FolderErrorMessage(const FileResult& failed);

// What follows a message's text when it gives why: a line feed and the
// reason, or nothing when there is no reason.
std::string ReasonLine(std::string_view reason);

// "THE FILE <shown> COULD NOT BE SAVED.", which the reason follows: a file
// the user named could not be written.
std::string FileNotSavedText(std::string_view shown);

// Where an error was met: the folder read, or the folder a file was read
// from or written into, and the drives the programs know (their root
// folders); the folder's drive is the longest of them that holds it.
struct ErrorPlace {
    std::filesystem::path folder;
    std::vector<std::filesystem::path> drives;
};

// The drive that holds folder, by its index in drives: the longest root that
// holds it; none when no root does.
std::optional<std::size_t> DriveOf(const std::filesystem::path& folder,
                                   const std::vector<std::filesystem::path>& drives);

// DiskErrorMessage and WriteErrorMessage for an error met at place: when the
// folder is not there (ENOENT) but its drive is (its root is a folder),
// kFolderGone.
std::string_view DiskErrorMessage(int errorNumber, const ErrorPlace& place);
std::string WriteErrorMessage(const FileResult& failed, const ErrorPlace& place);

}  // namespace orbeny
