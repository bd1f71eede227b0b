#include "common/core/filenames.h"

#include <vector>

#include "common/core/cp1252.h"
#include "common/core/safefile.h"

namespace orbeny {

namespace fs = std::filesystem;

namespace {

std::string ShownPart(std::string_view part) { return IsUtf8(part) ? std::string(part) : Cp1252ToUtf8(part); }

}  // namespace

std::string ShownFileName(std::string_view bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t start = 0;;) {
        const std::size_t slash = bytes.find('/', start);
        shown += ShownPart(bytes.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return shown;
        shown += '/';
        start = slash + 1;
    }
}

fs::path PathOfShownName(std::string_view shown)
{
    fs::path path;
    for (const fs::path& typed : fs::path(std::string(shown))) {
        const fs::path exact = path / typed;
        std::error_code error;
        if (typed == "/" || typed == "." || typed == ".." || fs::exists(fs::symlink_status(exact, error))) {
            path = exact;
            continue;
        }
        fs::path found;
        std::vector<FolderItem> items;
        ListFolder(path.empty() ? fs::path(".") : path, items);  // a folder that cannot be read holds none
        for (const FolderItem& item : items) {
            if (!IsUtf8(item.name) && Cp1252ToUtf8(item.name) == typed.string()) {
                found = path / item.name;
                break;
            }
        }
        path = found.empty() ? exact : found;
    }
    return path;
}

}  // namespace orbeny
