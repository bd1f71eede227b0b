#include "common/core/programfolder.h"

#include <cstdlib>
#include <string>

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

}  // namespace

fs::path ProgramFolder::Root() {
    const std::string root = EnvOrEmpty("ORBENY_ROOT");
    if (!root.empty()) return fs::path(root);
    const std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty()) return fs::path(xdg) / "orbeny";
    const std::string home = EnvOrEmpty("HOME");
    return fs::path(home.empty() ? "." : home) / ".local" / "share" / "orbeny";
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
