/*
 * Turns error numbers into the messages shown to the user, from the most specific explanation to
 * the most general. The overloads with an ErrorPlace first ask whether only the folder has
 * vanished, those with a FileResult then try to name the refused part, and the plain ones map the
 * numbers that mean something special for reading, writing or making folders. What is left goes to
 * DiskTrouble, which ends in the system's own description.
 */
#include "common/core/diskerrors.h"

#include <cerrno>
#include <system_error>

#include "common/core/filenames.h"
#include "common/core/safefile.h"

namespace orbeny {

namespace fs = std::filesystem;

namespace {

// Compares whole path parts, not characters, so "/media/a" does not hold "/media/ab". A folder
// with fewer parts than the root is not held by it.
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
    // ENOENT may have come from the file alone, so the folder is looked up again now. A status
    // that fails for another reason, such as a missing permission, does not count as gone.
    if (fs::status(place.folder, error).type() != fs::file_type::not_found)
        return false;
    const std::optional<std::size_t> drive = DriveOf(place.folder, place.drives);
    // The drive's root must still be a folder; otherwise the drive itself is missing and the
    // caller's general message for ENOENT stands.
    return drive && fs::is_directory(place.drives[*drive], error);
}

// The system's description of an error, as the suite writes its texts: in
// capitals, ending in a full stop.
std::string SystemDescription(int errorNumber)
{
    std::string text = std::generic_category().message(errorNumber);
    // Only ASCII letters are changed, whatever the locale; "Invalid argument" becomes "INVALID
    // ARGUMENT" and gets its full stop below.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

// The suite's own error numbers' texts, DiskErrorMessage, else the system's
// description; nothing for no error.
std::string DiskTrouble(int errorNumber)
{
    if (errorNumber == 0) return {};
    // The suite's own negative numbers must be handled before the system is asked, as it has no
    // description for them. Without a name, RefusedPartMessage gives its general wording.
    if (errorNumber == kNotRegularFileError) return std::string(kNotAnOrdinaryFile);
    if (std::string refused = RefusedPartMessage(errorNumber, {}); !refused.empty()) return refused;
    const std::string_view message = DiskErrorMessage(errorNumber);
    return message.empty() ? SystemDescription(errorNumber) : std::string(message);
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
    // The empty text tells callers that no disk message applies; DiskTrouble then falls back on
    // the system's description.
    default: return {};
    }
}

std::string WriteErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM: return std::string(kNoWritePermission);
    case EISDIR: return std::string(kFolderInPlaceOfFile);
    case ENOTDIR:
    case EEXIST: return std::string(kFileInPlaceOfFolder);
    default: return DiskTrouble(errorNumber);
    }
}

std::string WriteErrorMessage(const FileResult& failed)
{
    std::string refused = RefusedPartMessage(failed.errorNumber, failed.refusedName);
    return refused.empty() ? WriteErrorMessage(failed.errorNumber) : refused;
}

std::string RefusedPartMessage(int errorNumber, std::string_view name)
{
    // The name carries its own leading blank, so that a message without one still reads with
    // single blanks: "THE FILE IS A LINK ...".
    const std::string named = name.empty() ? std::string() : " " + ShownFileName(name);
    switch (errorNumber) {
    case kLinkOfAnotherUserError: return "THE FILE" + named + " IS A LINK THAT BELONGS TO ANOTHER USER.";
    case kFolderLinkOfAnotherUserError:
        return (named.empty() ? std::string("A FOLDER ON ITS PATH") : "THE FOLDER" + named) +
               " IS A LINK THAT BELONGS TO ANOTHER USER.";
    case kLinkInSharedFolderError: return "THE FILE" + named + " IS A LINK IN A SHARED FOLDER.";
    case kFolderLinkInSharedFolderError:
        return (named.empty() ? std::string("A FOLDER ON ITS PATH") : "THE FOLDER" + named) +
               " IS A LINK IN A SHARED FOLDER.";
    case kFileWithOtherNamesError: return "THE FILE" + named + " HAS OTHER NAMES IN A SHARED FOLDER.";
    case kFileReplacedMeanwhileError: return "THE FILE" + named + " WAS REPLACED BY ANOTHER AS IT WAS SAVED.";
    default: return {};
    }
}

std::string ReadErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case EISDIR: return std::string(kFolderInPlaceOfFile);
    case ENOTDIR: return std::string(kFileInPlaceOfFolder);
    case EACCES:
    case EPERM: return std::string(kNoOpenPermission);
    default: return DiskTrouble(errorNumber);
    }
}

std::string ReadErrorMessage(int errorNumber, const fs::path& file)
{
    if (errorNumber == ENOENT) {
        std::error_code error;
        // This comes before the folder test, because the folder of a dangling link exists too and
        // would give kFileGone. is_symlink looks at the link itself, not at its target.
        if (fs::is_symlink(file, error)) return std::string(kLinkToNothing);
        // A bare file name has an empty parent path, which is no folder to the file system, so the
        // current folder stands in for it.
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        if (fs::is_directory(folder, error)) return std::string(kFileGone);
    }
    return ReadErrorMessage(errorNumber);
}

std::string ReadErrorMessage(const FileResult& failed)
{
    std::string refused = RefusedPartMessage(failed.errorNumber, failed.refusedName);
    return refused.empty() ? ReadErrorMessage(failed.errorNumber) : refused;
}

std::string ReadErrorMessage(const FileResult& failed, const fs::path& file)
{
    std::string refused = RefusedPartMessage(failed.errorNumber, failed.refusedName);
    return refused.empty() ? ReadErrorMessage(failed.errorNumber, file) : refused;
}

std::string FolderErrorMessage(int errorNumber)
{
    if (errorNumber == EEXIST || errorNumber == ENOTDIR) return std::string(kFileInPlaceOfFolder);
    return WriteErrorMessage(errorNumber);
}

std::string FolderErrorMessage(const FileResult& failed)
{
    std::string refused = RefusedPartMessage(failed.errorNumber, failed.refusedName);
    return refused.empty() ? FolderErrorMessage(failed.errorNumber) : refused;
}

std::string ReasonLine(std::string_view reason)
{
    return reason.empty() ? std::string() : "\n" + std::string(reason);
}

std::string FileNotSavedText(std::string_view shown)
{
    return "THE FILE " + std::string(shown) + " COULD NOT BE SAVED.";
}

std::optional<std::size_t> DriveOf(const fs::path& folder, const std::vector<fs::path>& drives)
{
    // Works on the text of the path alone, so a folder that no longer exists still finds its
    // drive. ".." is resolved first: "/media/a/../b" belongs to "/media/b", not to "/media/a". The
    // roots are compared as given and must already be in normal form.
    const fs::path normal = folder.lexically_normal();
    std::optional<std::size_t> drive;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        // With "/" and "/media/usb" as roots, "/media/usb/jobs" matches both and gets the longer
        // one. Of two roots of equal length the first stays.
        if (Holds(drives[i], normal) && (!drive || drives[i].native().size() > drives[*drive].native().size()))
            drive = i;
    }
    return drive;
}

std::string_view DiskErrorMessage(int errorNumber, const ErrorPlace& place)
{
    // Asked first, since ENOENT alone would be reported as kDriveUnavailable.
    return FolderGone(errorNumber, place) ? kFolderGone : DiskErrorMessage(errorNumber);
}

std::string WriteErrorMessage(const FileResult& failed, const ErrorPlace& place)
{
    return FolderGone(failed.errorNumber, place) ? std::string(kFolderGone) : WriteErrorMessage(failed);
}

}  // namespace orbeny
