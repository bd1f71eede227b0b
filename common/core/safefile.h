#pragma once
// Reading files and crash-safe whole-file writing.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orbeny {

struct FileResult {
    bool ok = true;
    std::string error;    // a short English description when !ok
    // When !ok: the system's error number (errno), or one of the suite's own
    // below 0 (kNotRegularFileError, kLinkOfAnotherUserError, diskerrors.h);
    // 0 when none applies.
    int errorNumber = 0;
};

// Writes bytes as the whole new content of path: a hidden temporary file in
// the same folder (named after the file, less of its name where that is near
// the longest name the folder takes) is written, flushed to disk and renamed
// over the target, so the target holds either its old or its new content,
// never a mixture. On any failure the temporary file is removed, the old file
// is left as it was, and ok=false is returned with the reason. The parent
// folder is not created. A symbolic link is followed (the file it points to
// is replaced, through any further links), except where the kernel's rule
// for sticky folders forbids it, applied to every folder that others (group
// or world) may write: a link there that belongs neither to the user nor to
// the folder's owner is refused with kLinkOfAnotherUserError and nothing is
// written anywhere. Only a file is replaced: a pipe or a device at the end
// (a link to /dev/null) is refused with kNotRegularFileError, a folder with
// EISDIR. An existing file the user may not write (read-only, or another
// user's) is refused: the rename would replace it even so. A
// replaced file keeps its permission bits, and its owner and group where the
// user may set them. The temporary file is closed on exec: a program started
// meanwhile does not hold it open.
FileResult WriteFileWhole(const std::filesystem::path& path, std::string_view bytes);

// The same, with head as the first bytes of the new content and the bytes of
// the existing file from offset head.size() on kept after it (copied piece by
// piece, never held whole in memory; the holes of a sparse file stay holes).
// A missing file, or one no longer than head, becomes head alone.
FileResult WriteFileKeepingTail(const std::filesystem::path& path, std::string_view head);

// Whether the user may write an existing file: 0, or the errno that tells why
// not. Asked by the writers above before they replace a file.
using WriteAccessAnswer = std::function<int(const std::filesystem::path&)>;
// Puts answer in the place of the file system's (an empty one puts that
// back) and gives back the one it replaces.
WriteAccessAnswer ReplaceWriteAccess(WriteAccessAnswer answer);

// At most maxBytes from the start of a regular file (all of a shorter one).
// The rest is never read, so the cost does not grow with the file's size.
// A folder at path fails with EISDIR, anything else not a file (a pipe, a
// device, a link to one) with kNotRegularFileError, never waiting on it.
FileResult ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Creates path as an empty file when nothing of that name exists; an existing
// file is left exactly as it is (ok). The parent folder is not created.
FileResult CreateEmptyFile(const std::filesystem::path& path);

// Creates the folder (and its parents) when missing.
FileResult EnsureFolderExists(const std::filesystem::path& dir);

// Creates the folder in its parent folder, which is not created: a parent
// that is gone fails (ENOENT). Anything of that name already there, a folder
// too, fails (EEXIST) and is left as it is.
FileResult CreateFolderIn(const std::filesystem::path& dir);

// Whether name makes exactly one folder inside another: not empty, no "/",
// not "." or "..".
bool IsPlainFolderName(std::string_view name);

}  // namespace orbeny
