#include "common/core/programfolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    struct passwd entry {};
    struct passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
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
    if (!xdg.empty()) return fs::path(xdg) / "orbeny";
    const std::string home = UsersHome();
    if (home.empty()) return {};
    return fs::path(home) / ".local" / "share" / "orbeny";
}

namespace {
constexpr std::string_view kTempAddName = "TEMPADD";
}  // namespace

fs::path ProgramFolder::SubFolder(std::string_view name) {
    const fs::path dir = FindFile(Root(), name);
    EnsureExists(dir);  // a failure shows in the file operation that follows
    return dir;
}

fs::path ProgramFolder::Vlwin() { return SubFolder("VLWIN"); }
fs::path ProgramFolder::TempAdd() { return SubFolder(kTempAddName); }
fs::path ProgramFolder::TempAddIfAny() { return FindFile(Root(), kTempAddName); }
fs::path ProgramFolder::Prints() { return SubFolder("PRINTS"); }

FileResult ProgramFolder::EnsureExists(const fs::path& dir) { return EnsureFolderExists(dir); }

fs::path ProgramFolder::FindFile(const fs::path& dir, std::string_view name) {
    const fs::path exact = dir / fs::path(std::string(name));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    fs::path found;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (EqualsIgnoringCase(entry, name)) {
            // Several spellings: take the first in name order, so the choice
            // does not depend on the order the folder lists them in.
            if (found.empty() || entry < found.filename().string()) found = dir / entry;
        }
    }
    return found.empty() ? exact : found;
}

}  // namespace orbeny
