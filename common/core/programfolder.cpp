/*
 * Finds the program's folders on disk and makes them when needed. Root reads the environment anew
 * on each call, so a relative root must be pinned before the current folder changes. Named folders
 * go through FindFile, which settles the letter case, and then EnsureExists. SubFolder drops a
 * failure to make one; NotMadeTrouble tries again to learn the reason once a file operation has
 * failed.
 */
#include "common/core/programfolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/core/diskerrors.h"
#include "common/core/filenames.h"

namespace orbeny {
namespace fs = std::filesystem;

namespace {

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string PasswordDatabaseHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, so 1024 is the start then. ERANGE means the
    // buffer is too small, and it doubles (1024, 2048, ...) until the entry fits.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    struct passwd entry {};
    struct passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // A user without an entry is not an error: error is 0 and found stays null. pw_dir points into
    // buffer, so the text is copied out before buffer goes.
    return error == 0 && found && found->pw_dir ? std::string(found->pw_dir) : std::string();
}

HomeFolderLookup& ReplacedHomeLookup() {
    static HomeFolderLookup lookup;
    return lookup;
}

std::string UsersHome() {
    const std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    const HomeFolderLookup& lookup = ReplacedHomeLookup();
    return lookup ? lookup() : PasswordDatabaseHome();
}

}  // namespace

HomeFolderLookup ReplaceHomeFolderLookup(HomeFolderLookup lookup) {
    return std::exchange(ReplacedHomeLookup(), std::move(lookup));
}

fs::path ProgramFolder::Root() {
    const std::string root = EnvOrEmpty("ORBENY_ROOT");
    if (!root.empty()) return fs::path(root);
    const std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return fs::path(xdg) / "orbeny";
    const std::string home = UsersHome();
    if (home.empty()) return {};
    return fs::path(home) / ".local" / "share" / "orbeny";
}

fs::path ProgramFolder::PinRoot() {
    const fs::path root = Root();
    if (root.empty() || root.is_absolute()) return root;
    std::error_code error;
    // Root ignores a relative XDG_DATA_HOME, so a relative path here comes from ORBENY_ROOT or
    // from a relative home. Either is written to ORBENY_ROOT, which Root asks first: "data" seen
    // from /srv becomes /srv/data.
    const fs::path absolute = fs::absolute(root, error);
    if (error) return root;
    ::setenv("ORBENY_ROOT", absolute.c_str(), 1);
    return absolute;
}

namespace {

constexpr std::string_view kVlwinName = "VLWIN";
constexpr std::string_view kTempAddName = "TEMPADD";
constexpr std::string_view kPrintsName = "PRINTS";

std::string NotMadeText(const fs::path& folder, const FileResult& failed) {
    return "THE PROGRAM FOLDER " + ShownFileName(folder.native()) + " COULD NOT BE MADE." +
           ReasonLine(FolderErrorMessage(failed));
}

// The same folder, whether or not either is given with a trailing "/".
bool SameFolder(const fs::path& a, const fs::path& b) {
    // The empty last part gives both a trailing slash, so /a/b and /a/b/ both become /a/b/. Only
    // the text is compared: links are not resolved.
    return (a / "").lexically_normal() == (b / "").lexically_normal();
}

}  // namespace

std::string ProgramFolder::MakeAtStart() {
    const fs::path root = Root();
    // The root comes first, so that a failure there is told of the root and not of VLWIN.
    if (const FileResult made = EnsureExists(root); !made.ok) return NotMadeText(root, made);
    const fs::path vlwin = FindFile(root, kVlwinName);
    if (const FileResult made = EnsureExists(vlwin); !made.ok) return NotMadeText(vlwin, made);
    return {};
}

fs::path ProgramFolder::SubFolder(std::string_view name) {
    const fs::path dir = FindFile(Root(), name);
    EnsureExists(dir);  // a failure shows in the file operation that follows
    return dir;
}

fs::path ProgramFolder::Vlwin() { return SubFolder(kVlwinName); }
fs::path ProgramFolder::TempAdd() { return SubFolder(kTempAddName); }
fs::path ProgramFolder::TempAddIfAny() { return FindFile(Root(), kTempAddName); }
fs::path ProgramFolder::Prints() { return SubFolder(kPrintsName); }

FileResult ProgramFolder::EnsureExists(const fs::path& dir) { return EnsureFolderExists(dir); }

fs::path ProgramFolder::MakeVlwinCurrent() {
    const fs::path folder = Vlwin();
    std::error_code ignored;  // the step that follows is still tried
    fs::current_path(folder, ignored);
    return folder;
}

std::string ProgramFolder::NotMadeTrouble(const fs::path& folder, int errorNumber) {
    if (errorNumber != ENOENT) return {};
    bool own = false;
    if (SameFolder(folder.parent_path(), Root())) {
        const std::string name = folder.filename().string();
        for (const std::string_view ownName : {kVlwinName, kTempAddName, kPrintsName})
            own = own || EqualsIgnoringCase(name, ownName);
    }
    if (!own) return {};
    // Making the folder is the test. If it works now, the folder stays made and the empty answer
    // lets ReadTrouble fall back to the message of the failed read.
    const FileResult made = EnsureExists(folder);
    return made.ok ? std::string() : NotMadeText(folder, made);
}

std::string ProgramFolder::ReadTrouble(const fs::path& file, const FileResult& failed) {
    std::string trouble = NotMadeTrouble(file.parent_path(), failed.errorNumber);
    return trouble.empty() ? ReadErrorMessage(failed) : trouble;
}

fs::path ProgramFolder::FindFile(const fs::path& dir, std::string_view name) {
    const fs::path exact = dir / fs::path(std::string(name));
    std::error_code ec;
    // symlink_status looks at the name itself, so a link whose target is gone still counts as
    // existing and is not passed over for another spelling.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    std::vector<FolderItem> items;
    ListFolder(dir.empty() ? fs::path(".") : dir, items);  // a folder that cannot be read holds none
    fs::path found;
    for (const FolderItem& item : items) {
        // With "Vlwin" and "vlwin" both there and "VLWIN" asked for, "Vlwin" is taken, as capitals
        // sort first in byte order.
        if (EqualsIgnoringCase(item.name, name)) {
            // Several spellings: take the first in name order, so the choice
            // does not depend on the order the folder lists them in.
            if (found.empty() || item.name < found.filename().native()) found = dir / item.name;
        }
    }
    return found.empty() ? exact : found;
}

}  // namespace orbeny
