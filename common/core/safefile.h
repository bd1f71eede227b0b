#pragma once
// Whole-file reading and crash-safe whole-file writing.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orbeny {

struct FileResult {
    bool ok = true;
    std::string error;    // a short English description when !ok
    int errorNumber = 0;  // the system's error number (errno) when !ok, 0 when none applies
};

// Writes bytes as the whole new content of path: a temporary file in the
// same folder is written, flushed to disk and renamed over the target, so
// the target holds either its old or its new content, never a mixture.
// On any failure the temporary file is removed, the old file is left as it
// was, and ok=false is returned with the reason. The parent folder is not
// created. A symbolic link is followed (the file it points to is replaced);
// an existing file keeps its permission bits.
FileResult WriteFileWhole(const std::filesystem::path& path, std::string_view bytes);

// The whole content of a regular file, or nullopt when it is missing,
// not a regular file, or cannot be read.
std::optional<std::string> ReadFileWhole(const std::filesystem::path& path);
// The same, with the reason of a failure; out is empty then.
FileResult ReadFileWhole(const std::filesystem::path& path, std::string& out);
// At most maxBytes from the start of a regular file (fewer when it is
// shorter); the rest of the file is never read. Failures as ReadFileWhole.
FileResult ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Creates path as an empty file when nothing of that name exists; an existing
// file is left exactly as it is (ok). The parent folder is not created.
FileResult CreateEmptyFile(const std::filesystem::path& path);

// Creates the folder (and its parents) when missing.
FileResult EnsureFolderExists(const std::filesystem::path& dir);

// Whether name makes exactly one folder inside another: not empty, no "/",
// not "." or "..".
bool IsPlainFolderName(std::string_view name);

}  // namespace orbeny
