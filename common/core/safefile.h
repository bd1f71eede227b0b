#pragma once
// Reading files and crash-safe whole-file writing.

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbeny {

struct FileResult {
    bool ok = true;
    std::string error;    // a short English description when !ok
    // When !ok: the system's error number (errno), or one of the suite's own
    // below 0 (kNotRegularFileError, kLinkOfAnotherUserError ..., diskerrors.h);
    // 0 when none applies.
    int errorNumber = 0;
    // When a step refused a part of its path (kLinkOfAnotherUserError,
    // kFolderLinkOfAnotherUserError, kLinkInSharedFolderError ...,
    // diskerrors.h): that part's name, as bytes.
    std::string refusedName;
};

// Writes bytes as the whole new content of path: a hidden temporary file in
// the file's folder (named after the file, less of its name where that is
// near the longest name the folder takes, with random letters at the end) is
// written, flushed to disk and renamed over the target, so the target holds
// either its old or its new content, never a mixture. On any failure the
// temporary file is removed, the old file is left as it was, and ok=false is
// returned with the reason. The parent folder is not created.
//
// The path is walked one part at a time, each part looked at without
// following it, and the temporary file is made and renamed in the folder the
// walk reached, through its descriptor: a folder put in the place of one
// walked through cannot lead the write elsewhere. A symbolic link on the way
// (a folder or the file itself) is followed only when it belongs to the user
// (the effective user id) or to root, and stands in a folder that no one
// else may change at will: relative from the folder that holds it, absolute
// from "/", 40 at most (ELOOP). Another user's link is refused with
// kFolderLinkOfAnotherUserError or kLinkOfAnotherUserError, and its name in
// refusedName. In a folder that its group or others may write and that has
// no sticky bit, anyone who may write it may have moved a link there (the
// user's own or root's too): no link in it is followed, and one on the way
// is refused with kFolderLinkInSharedFolderError or kLinkInSharedFolderError.
// In a folder that its group or others may write, a file with other names
// (hard links) is refused with kFileWithOtherNamesError. Only a file is
// replaced: a pipe or a device at the end (a link to /dev/null) is refused
// with kNotRegularFileError, a folder with EISDIR. An existing file the user
// may not write (read-only, or another user's) is refused: the rename would
// replace it even so. Whatever is refused, nothing is written anywhere. When
// the name no longer holds the file written once it is renamed (another
// user put one of their own there), the write fails with
// kFileReplacedMeanwhileError.
//
// A replaced file that was the user's (or any file, for root) keeps its
// permission bits, and its owner and group where the user may set them (the
// temporary file is the user's alone until it takes them); any other file is
// replaced by one with the permissions and owner a new file gets, and so is,
// for root, another user's file that anyone may write. The temporary file
// is closed on exec: a program started meanwhile does not hold it open.
FileResult WriteFileWhole(const std::filesystem::path& path, std::string_view bytes);

// Files that change together (the outputs of one run), each written as
// WriteFileWhole writes it, but none takes its name before every one is
// written whole into its temporary file, and then only when `ready` (when
// set) gives ok. A failure of any, or of `ready`, removes every temporary
// file and leaves every file as it was, and is returned. The renames follow
// one another; once the first is made, only a folder changed meanwhile can
// fail the others.
struct FileToWrite {
    std::filesystem::path path;
    std::string_view bytes;
};
struct FilesWritten {
    FileResult result;
    std::size_t failed = 0;  // when !result.ok: the file that failed, files.size() when `ready` did
};
FilesWritten WriteFilesTogether(std::span<const FileToWrite> files, const std::function<FileResult()>& ready);

// The same, with head as the first bytes of the new content and the bytes of
// the existing file from offset head.size() on kept after it (copied piece by
// piece, never held whole in memory; the holes of a sparse file stay holes).
// A missing file, or one no longer than head, becomes head alone.
FileResult WriteFileKeepingTail(const std::filesystem::path& path, std::string_view head);

// Whether the user may write an existing file: 0, or the errno that tells why
// not. Asked by the writers above before they replace a file, with the path
// the links led to.
using WriteAccessAnswer = std::function<int(const std::filesystem::path&)>;
// Puts answer in the place of the file system's (an empty one puts that
// back) and gives back the one it replaces.
WriteAccessAnswer ReplaceWriteAccess(WriteAccessAnswer answer);

// An open file or folder, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();
    int get() const { return fd_; }
    int release();
    void reset(int fd = -1);

private:
    int fd_;
};

// Every read below walks the path as the writers above do: a link of
// another user on the way, or any link in a folder others may change at
// will, is refused with its name, and nothing is read through it.

// Opens a regular file for reading (closed on exec). A folder at path fails
// with EISDIR, anything else not a file (a pipe, a device, a link to one)
// with kNotRegularFileError, never waiting on it and never opened.
FileResult OpenFileToRead(const std::filesystem::path& path, FileDescriptor& file);

// At most maxBytes from the start of a regular file (all of a shorter one),
// opened as OpenFileToRead opens it. The rest is never read, so the cost does
// not grow with the file's size.
FileResult ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Opens a folder to read its names, or to lock it (closed on exec).
FileResult OpenFolder(const std::filesystem::path& dir, FileDescriptor& folder);

// A name in a folder, and what stands there: a link by what it leads to
// (regular, directory, other), unknown when that cannot be told (a link
// that leads nowhere, a name gone meanwhile).
struct FolderItem {
    std::string name;  // bytes
    std::filesystem::file_type type;
};
// The names of a folder opened as OpenFolder opens it, "." and ".." left out,
// in the order the folder gives them.
FileResult ListFolder(const std::filesystem::path& dir, std::vector<FolderItem>& items);
// The same, of a folder open already.
FileResult ListFolder(const FileDescriptor& folder, std::vector<FolderItem>& items);

// What stands at path where the walk leads (not_found: nothing), or why the
// walk went no further.
FileResult TypeAt(const std::filesystem::path& path, std::filesystem::file_type& type);

// Creates path as an empty file when nothing of that name exists; an existing
// file (or anything else of that name, a link too) is left exactly as it is
// (ok). The parent folder is not created. Its folders are walked as the
// writers above walk them.
FileResult CreateEmptyFile(const std::filesystem::path& path);

// Creates the folder and those above it that are missing, by the walk of the
// writers above: each made in the folder the walk reached, nothing made or
// followed through a link the walk refuses. Anything but a folder at its end
// fails (ENOTDIR).
FileResult EnsureFolderExists(const std::filesystem::path& dir);

// Creates the folder in its parent folder, which is not created: a parent
// that is gone fails (ENOENT). Anything of that name already there, a folder
// or a link too, fails (EEXIST) and is left as it is. The folders above it are
// walked as the writers above walk them.
FileResult CreateFolderIn(const std::filesystem::path& dir);

// Removes the folder when it is empty; a link of that name is not followed
// (ENOTDIR), a folder that is not empty is left (ENOTEMPTY). The folders
// above it are walked as the writers above walk them.
FileResult RemoveEmptyFolder(const std::filesystem::path& dir);

// Whether name makes exactly one folder inside another: not empty, no "/",
// not "." or "..".
bool IsPlainFolderName(std::string_view name);

// Renames the temporary file over the saved one: the writers' last step,
// put in the place of renameat(2) by replaceRename (an empty one puts that
// back), which gives back the one it replaces.
using RenameStep = std::function<int(int folder, const char* from, const char* to)>;
RenameStep ReplaceRename(RenameStep step);

}  // namespace orbeny
